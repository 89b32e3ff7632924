#include "scenes/shared_popups.h"

#include "scenes/backend/account_popups.h"
#include "scenes/lobby/got_coins_overlay_view.h"
#include "scenes/lobby/profile_view.h"
#include "scenes/lobby/side_panels.h"
#include "scenes/lobby/wheel_view.h"
#include "scenes/services/service_popups.h"

void AddSharedPopups(SceneObject& canvas, SceneRegistry& registry) {
  registry.Register(BuildMenuPopup(canvas));
  registry.Register(BuildSettingsPopup(canvas));
  registry.Register(BuildProfilePopup(canvas));
  registry.Register(BuildAvatarSelection(canvas));
  registry.Register(BuildDailyBonusWheel(canvas));
  registry.Register(BuildNotificationsPopup(canvas));
  registry.Register(BuildPrivacyPopup(canvas));
  registry.Register(BuildDeleteAccountPopup(canvas));
  registry.Register(BuildFacebookLoginErrorPopup(canvas));
  registry.Register(BuildGDPRPopup(canvas));
  registry.Register(BuildAdHandler(canvas));
  registry.Register(BuildGotCoinsOverlay(canvas));
}
