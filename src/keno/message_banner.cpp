/*
 * Shows the banner and hides it again on the events of six popups and controls, or, when asked to
 * fade, after 1.5 seconds at full opacity and 0.325 seconds of fading.
 */
#include "keno/message_banner.h"

#include "foundation/lerp_helper.h"
#include "keno/bet_selection_overlay_popup.h"
#include "keno/game_bottom_ui.h"
#include "keno/game_top_ui.h"
#include "keno/number_field.h"
#include "lobby/popups/menu_popup.h"
#include "lobby/popups/settings_popup.h"
#include "platform/scene_object.h"

void MessageBanner::OnEnable() {
  for (Event<>* action :
       {&MenuPopup::OnMessageHide, &SettingsPopup::OnMessageHide, &BetSelectionOverlayPopup::OnMessageHide,
        &NumberField::OnMessageHide, &GameBottomUI::OnMessageHide, &GameTopUI::OnMessageHide}) {
    ListenWhileEnabled(*action, &MessageBanner::Hide);
  }
}

void MessageBanner::PopupShow(bool fadesOut) {
  // A fade left over from an earlier call would otherwise dim and hide the new message.
  hider.Stop();
  // An interrupted fade may have left the opacity anywhere down to 0.
  Object().opacity = 1;
  Object().SetActive(true);
  if (fadesOut) hider = StartRoutine(FadeOut());
}

void MessageBanner::Hide() { Object().SetActive(false); }

Routine MessageBanner::FadeOut() {
  co_await Seconds{nonFadeDelay};
  Routine fade = LerpHelper::InterpolateToZero(kFadeSeconds, [this](float t) { Object().opacity = t; });
  co_await fade;
  Hide();
}
