/*
 * Answers what can be read and touched by walking every object the canvas places and testing the
 * middle of its visible part against the pointer router. Obstacle makes that decision for presses
 * and drags alike; Buttons keeps the names it passes, while Search looks for one name and serves
 * both CanTap and Locate. Nothing is stored between calls, so each answer holds only for the state
 * at that moment.
 */
#include "driver/screen_reader.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/canvas.h"
#include "platform/pointer_router.h"
#include "platform/scene_manager.h"
#include "platform/text.h"

namespace {

using Gesture = ScreenReader::Gesture;

// The clip is in screen space, so the rect is mapped there first. An empty result means that
// nothing of the object shows.
Rect VisiblePart(const Placement& placement) {
  return placement.toScreen.MapBounds(placement.rect).Intersection(placement.clip);
}

/// A disabled button counts as such even when a trigger beside it still hears of presses.
bool Accepts(const SceneObject& object, Gesture gesture) {
  bool taken = false;
  for (const auto& component : object.Components()) {
    const auto* target = dynamic_cast<const PointerTarget*>(component.get());
    if (!target || !target->IsLive()) continue;
    if (gesture == Gesture::Press ? !target->TakesPresses() : !target->TakesDrags()) continue;
    // One live target that is not interactable settles it, whatever targets came before.
    if (!target->Interactable()) return false;
    taken = true;
  }
  return taken;
}

/// Why the gesture would not reach the object at that point; nothing when it would.
std::optional<std::string> Obstacle(const SceneObject& object, Vec2 point, Gesture gesture) {
  const bool isPress = gesture == Gesture::Press;
  // Only a press asks this of the object itself; a drag may be taken by something around it.
  if (isPress && !Accepts(object, gesture)) return "is disabled";
  const SceneObject* hit = PointerRouter::HitTest(point);
  // A hit on a descendant, such as a button's label, is no cover.
  if (hit && !hit->IsWithin(object)) return "is covered by " + hit->Path();

  // A drag may begin on anything that lies in what takes it, as on a card of a carousel.
  const SceneObject* taker =
      isPress ? PointerRouter::PressTargetAt(point) : PointerRouter::DragTargetAt(point);
  if (!taker || !Accepts(*taker, gesture)) return "takes no such gesture";
  // A press must land on the named object itself, not on a target nested in it or around it.
  if (isPress && taker != &object) return "is covered by " + taker->Path();
  return std::nullopt;
}

struct Finding {
  std::optional<Vec2> point;
  std::optional<std::string> obstacle;
};

// Later matches overwrite the obstacle, but a point once found stays until another reachable match
// replaces it. As the walk goes back to front, the topmost reachable object wins even if one above
// it is blocked.
Finding Search(std::string_view name, Gesture gesture) {
  Finding finding;
  Canvas::VisitAll([&](const SceneObject& object, const Placement& placement) {
    if (object.name != name || VisiblePart(placement).IsEmpty()) return true;
    const Vec2 middle = VisiblePart(placement).Center();
    finding.obstacle = Obstacle(object, middle, gesture);
    if (!finding.obstacle) finding.point = middle;
    return true;
  });
  return finding;
}

}  // namespace

std::vector<std::string> ScreenReader::Texts() {
  std::vector<std::string> texts;
  Canvas::VisitAll([&](const SceneObject& object, const Placement& placement) {
    if (placement.tint.a <= 0) return false;
    const auto* text = dynamic_cast<const Text*>(object.GetGraphic());
    if (text && text->Enabled() && text->color.a > 0 && !VisiblePart(placement).IsEmpty()) {
      std::string plain = RichText::Plain(text->GetText());
      if (!plain.empty()) texts.push_back(std::move(plain));
    }
    return true;
  });
  return texts;
}

std::vector<std::string> ScreenReader::Buttons() {
  std::vector<std::string> names;
  Canvas::VisitAll([&](const SceneObject& object, const Placement& placement) {
    const Rect visible = VisiblePart(placement);
    // Objects may share a name, and the first one keeps its place in the list.
    if (!visible.IsEmpty() && !Obstacle(object, visible.Center(), Gesture::Press) &&
        std::ranges::find(names, object.name) == names.end()) {
      names.push_back(object.name);
    }
    return true;
  });
  return names;
}

bool ScreenReader::CanTap(std::string_view name) { return Search(name, Gesture::Press).point.has_value(); }

Vec2 ScreenReader::Locate(std::string_view name, Gesture gesture) {
  const auto [point, obstacle] = Search(name, gesture);
  if (point) return *point;
  // Without an obstacle no object of that name was showing, so all that is left to tell is whether
  // one exists.
  const char* absence = SceneManager::World().Find(name) ? "is hidden" : "does not exist";
  throw std::runtime_error(fmt::format("\"{}\" {}", name, obstacle.value_or(absence)));
}
