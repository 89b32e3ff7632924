/*
 * Slides a panel between open and closed and lets a drag pull it out. Each snap starts from the
 * present position, so it can interrupt another, and its end callback settles the flags. A drag
 * moves the content directly, and its release picks one of the two snaps.
 */
#include "lobby/slide_panel.h"

#include "foundation/aspect_ratio_size.h"
#include "foundation/layout_rect_extensions.h"
#include "foundation/lerp_helper.h"

// The flag stays set after the panel has closed, so repeated calls while the back key is held
// start nothing.
void SlidePanel::Hide() {
  if (!isClosing) SnapMenu(SnapType::Close);
}

void SlidePanel::SnapMenu(SnapType type) {
  const bool opening = type == SnapType::Open;
  isClosing = !opening;
  IsActive = opening;
  // An interrupted snap must not run on, or its end would overwrite the new state.
  StopAllRoutines();

  if (opening) {
    // Widening comes first, since the positions below are computed from the widths.
    ChangeSizeForLargeScreen();
    Object().SetActive(true);
    closeButton->SetAnchoredPosition({-Side() * ratio * LayoutRectExtensions::GetWidth(*menu), 0});
    fader->SetActive(true);
  }
  const float width = LayoutRectExtensions::GetWidth(*contentHolder);
  const Vec2 from = contentHolder->AnchoredPosition();
  const Vec2 to{opening ? width / 2 : rightToLeft ? width : 0, from.y};
  // A short drag that snaps back finds the fader already opaque, so it must not fade in again.
  const bool fades = !isOpen || !opening;
  StartRoutine(LerpHelper::Interpolate(
      rightToLeft ? 0.5f : 0.3f, LerpEasing::EaseOut,
      [=, this](float t) {
        contentHolder->SetAnchoredPosition(Lerp(from, to, t));
        if (fades) fader->opacity = opening ? t : 1 - t;
      },
      [=, this] { EndSnap(opening); }));
}

void SlidePanel::EndSnap(bool opened) {
  if (!opened) {
    OnClosed.Invoke();
    Object().SetActive(false);
    fader->SetActive(false);
  }
  isOpen = IsActive = opened;
}

float SlidePanel::ClosingDistance(const PointerEvent& event) const {
  return (event.position.x - event.pressPosition.x) * Side();
}

void SlidePanel::OnDrag(const PointerEvent& event) {
  if (!isOpen || isClosing) return;
  StopAllRoutines();
  // Dividing by the world scale turns pixels into local units: at scale 2, a pull of 80 moves the
  // content by 40.
  const float pulled = std::max(ClosingDistance(event), 0.0f) / Object().LocalToWorld().xAxis.x;
  const float openX = LayoutRectExtensions::GetWidth(*contentHolder) / 2;
  contentHolder->SetAnchoredPosition({openX + Side() * pulled, contentHolder->AnchoredPosition().y});
}

void SlidePanel::OnEndDrag(const PointerEvent& event) {
  if (!isClosing) SnapMenu(ClosingDistance(event) > 100 ? SnapType::Close : SnapType::Open);
}

void SlidePanel::OnDestroy() {
  if (!isClosing) IsActive = false;  // else a scene left with the panel open would lock the back key for good
}

void SlidePanel::ChangeSizeForLargeScreen() {
  constexpr Vec2 kWidening{110, 0};
  // The check is spent on the first call, else each opening would add another 110.
  if (std::exchange(largeScreenChecked, true) || !DeviceScreen::IsLargeScreen()) return;
  for (SceneObject* part : {&Object(), contentHolder, menu})
    part->SetSizeDelta(part->SizeDelta() + kWidening);
  if (rightToLeft) Object().SetAnchoredPosition(Object().AnchoredPosition() - kWidening);
}
