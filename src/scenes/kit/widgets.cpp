/*
 * Makes the basic pieces of a screen, mostly in one way: add a named child at a place, put a
 * component on it and hand that component back. The larger widgets build on the smaller ones, so a
 * paragraph is a text that wraps, and a dimmer and a badge start as panels. Nothing is remembered
 * here between calls.
 */
#include "scenes/kit/widgets.h"

#include "platform/canvas.h"

namespace Kit {
namespace {

constexpr float kOverhang = -4;  // keeps a bar's rim off the screen, but for its inner edge

// Returns the plain child and not the panel, so what a caller adds is placed by the bar's own
// rectangle and not by the panel, which reaches 4 units past it on three sides.
SceneObject& AddBar(SceneObject& parent, std::string name, const LayoutRect& place, Insets overhang) {
  SceneObject& bar = parent.AddChild(std::move(name), place);
  AddPanel(bar, Theme::kBar, At::Fill(overhang));
  return bar;
}

}  // namespace

SceneObject& AddCanvas(SceneObject& root, std::string name, int sortOrder) {
  return root.AddChild(std::move(name)).Add<Canvas>(sortOrder).Object();
}

Image& AddBackdrop(SceneObject& parent, std::string_view picture) {
  Image& backdrop = AddImage(parent, picture);
  backdrop.fit = Image::Fit::Cover;
  return backdrop;
}

// The child is named after its picture, so two images of one picture under the same parent share a
// name.
Image& AddImage(SceneObject& parent, std::string_view picture, const LayoutRect& place, Color tint) {
  Image& image = parent.AddChild(std::string(picture), place).Add<Image>(picture);
  image.color = tint;
  return image;
}

Panel& AddPanel(SceneObject& parent, const PanelStyle& style, const LayoutRect& place) {
  return parent.AddChild("Panel", place).Add<Panel>(style);
}

Text& AddText(SceneObject& parent, std::string markup, const TextStyle& style, const LayoutRect& place) {
  return parent.AddChild("Text", place).Add<Text>(style, std::move(markup));
}

Text& AddParagraph(SceneObject& parent, std::string markup, const TextStyle& style, const LayoutRect& place) {
  return AddText(parent, std::move(markup), style, place).Wrap();
}

LinearLayout& AddRow(SceneObject& parent, float spacing, const LayoutRect& place) {
  return parent.AddChild("Row", place).Add<LinearLayout>(Axis::X, spacing);
}

LinearLayout& AddColumn(SceneObject& parent, float spacing, const LayoutRect& place) {
  return parent.AddChild("Column", place).Add<LinearLayout>(Axis::Y, spacing);
}

GridLayout& AddGrid(SceneObject& parent, int columns, Vec2 cellSize, Vec2 spacing, const LayoutRect& place) {
  return parent.AddChild("Grid", place).Add<GridLayout>(columns, cellSize, spacing);
}

SceneObject& AddTopBar(SceneObject& parent, float height) {
  return AddBar(parent, "TopBar", At::TopEdge(height), {kOverhang, kOverhang, kOverhang, 0});
}

SceneObject& AddBottomBar(SceneObject& parent, float height) {
  // The 0 moves to the second place, the top, since a bottom bar's inner edge faces up.
  return AddBar(parent, "BottomBar", At::BottomEdge(height), {kOverhang, 0, kOverhang, kOverhang});
}

SceneObject& AddDimmer(SceneObject& parent, Color color) {
  SceneObject& dimmer = AddPanel(parent, Theme::Flat(color)).Object();
  // AddPanel names its child "Panel", so the name is replaced afterwards.
  dimmer.name = "Dimmer";
  dimmer.blocksTaps = true;
  return dimmer;
}

Text& AddBadge(SceneObject& parent, std::string markup, const LayoutRect& place) {
  constexpr PanelStyle kBadge{.radius = Theme::kPill,
                              .shadow = Color::Black(0.45f),
                              .shadowBlur = 8,
                              .shadowDrop = 3,
                              .top = Color::Hex(0xff6b96),
                              .bottom = Color::Hex(0xe0104f),
                              .rimTop = Theme::kWhite,
                              .rimBottom = Color::Hex(0xffc2d4),
                              .rimWidth = 3};
  SceneObject& badge = AddPanel(parent, kBadge, place).Object();
  // The text size is worked out once, from the height at this moment: a badge 56 high gets 56 *
  // 0.66 = 36.96. Resizing the badge later leaves the text size as it was.
  return AddText(badge, std::move(markup), Theme::kHeading.Sized(badge.Size().y * 0.66f),
                 At::Fill(Insets::Sides(7, 2)));
}

}  // namespace Kit
