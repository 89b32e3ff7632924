/*
 * Counts frame time down from contactButtonDelay, then shows the tip and the contact button that
 * OnStart has hidden.
 */
#include "lobby/loading_scene.h"

#include "platform/frame_clock.h"

void LoadingScene::OnUpdate() {
  if (contactButtonCountdown > 0) contactButtonCountdown -= FrameClock::DeltaTime();
  if (contactButtonCountdown <= 0) ShowHelp(true);
}

void LoadingScene::ShowHelp(bool shown) const {
  contactButton->SetActive(shown);
  tipText->SetActive(shown);
}
