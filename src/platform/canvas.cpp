/*
 * Keeps the enabled canvases in a list sorted back to front and walks the object trees below them,
 * building each object's placement from its parent's. Painting is one such walk, with a visitor
 * that calls the graphics. A canvas fits its own object to the screen on enabling, on a resize and
 * when its scale settings change.
 */
#include "platform/canvas.h"

#include <algorithm>

#include "platform/graphic.h"
#include "platform/painter.h"
#include "platform/scene_object.h"
#include "platform/screen.h"

namespace {

using Visitor = std::function<bool(SceneObject&, const Placement&)>;

std::vector<Canvas*> canvases;  // back to front

void Visit(SceneObject& object, const Placement& parent, const Visitor& visit) {
  if (!object.ActiveSelf() || object.scale.x == 0 || object.scale.y == 0) return;

  const LayoutRect& layout = object.Layout();
  const Vec2 position = layout.AnchorIn(parent.rect) + layout.anchoredPosition;
  Placement placement = parent;
  placement.toScreen = parent.toScreen * Transform::From(position, object.rotation, object.scale);
  placement.rect = layout.RectOfSize(layout.SizeIn(parent.rect.Size()));
  placement.tint.a *= std::clamp(object.opacity, 0.0f, 1.0f);
  if (!visit(object, placement)) return;

  // The clip narrows for the children only; the object itself has already been visited with the
  // one it inherited.
  if (object.clipsChildren) {
    placement.clip = placement.clip.Intersection(placement.toScreen.MapBounds(placement.rect));
    if (placement.clip.IsEmpty()) return;
  }
  for (SceneObject* child : object.Children()) Visit(*child, placement, visit);
}

}  // namespace

float Canvas::ScaleFactor() const {
  if (fixedScale) return *fixedScale;
  const float byWidth = Screen::Size().x / kReferenceSize.x;
  const float byHeight = Screen::Size().y / kReferenceSize.y;
  if (!matchWidthOrHeight) return std::min(byWidth, byHeight);
  // A weighted geometric mean: at 0.5, a screen of 3840 by 1080 has the factors 2 and 1 and gets
  // about 1.41.
  return std::pow(byWidth, 1 - *matchWidthOrHeight) * std::pow(byHeight, *matchWidthOrHeight);
}

void Canvas::SetMatchWidthOrHeight(float value) {
  matchWidthOrHeight = value;
  FitToScreen();
}

void Canvas::SetScaleFactor(float value) {
  fixedScale = value;
  FitToScreen();
}

void Canvas::OnEnable() {
  canvases.insert(std::ranges::upper_bound(canvases, sortOrder, {}, &Canvas::sortOrder), this);
  ListenWhileEnabled(Screen::OnResized, &Canvas::FitToScreen);
  FitToScreen();
}

void Canvas::OnDisable() { std::erase(canvases, this); }

void Canvas::FitToScreen() {
  Object().SetScale(ScaleFactor());
  // Size times scale must give the screen again: at factor 2, 3840 by 2160 pixels become 1920 by
  // 1080 units.
  Object().SetLayout(At::Center(Screen::Size() / 2, Screen::Size() / ScaleFactor()));
}

void Canvas::VisitAll(const Visitor& visit) {
  for (const Canvas* canvas : canvases) {
    Visit(canvas->Object(), {.clip = {{}, Screen::Size()}, .pixelsPerUnit = canvas->ScaleFactor()}, visit);
  }
}

void Canvas::PaintAll(Painter& painter) {
  VisitAll([&](const SceneObject& object, Placement placement) {
    // Opacity multiplies down the tree, so a fully clear object hides its whole subtree, whereas a
    // disabled or clear graphic skips only itself.
    if (placement.tint.a <= 0) return false;
    const Graphic* graphic = object.GetGraphic();
    if (graphic && graphic->Enabled() && graphic->color.a > 0) {
      placement.additive = graphic->additive;
      graphic->Paint(painter, placement);
    }
    return true;
  });
}
