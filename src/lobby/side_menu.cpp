#include "lobby/side_menu.h"

#include "platform/frame_clock.h"
#include "platform/input.h"

void SideMenu::OnLateUpdate() {
  // TODO(wire): GDPRPopup::IsActive holds closeViaEscapeTimer at 0.5 s and returns
  if (closeViaEscapeTimer > 0) closeViaEscapeTimer -= FrameClock::DeltaTime();
  if (closeViaEscapeTimer <= 0 && Input::BackHeld()) CloseButtonPressed();
}
