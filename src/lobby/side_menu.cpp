#include "lobby/side_menu.h"

#include "platform/frame_clock.h"
#include "platform/input.h"
#include "services/privacy/gdpr_popup.h"

void SideMenu::OnLateUpdate() {
  if (GDPRPopup::IsActive()) {
    closeViaEscapeTimer = 0.5f;  // the press that closes the consent must not close the menu too
    return;
  }
  if (closeViaEscapeTimer > 0) closeViaEscapeTimer -= FrameClock::DeltaTime();
  if (closeViaEscapeTimer <= 0 && Input::BackHeld()) CloseButtonPressed();
}
