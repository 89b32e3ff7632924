/*
 * Fills a canvas with the popups that several scenes share and enters them in the scene's
 * registry, through which other code can find them. The builders add to the same canvas one after
 * another, so the order of the calls is also the order of drawing: a popup built later lies over
 * an earlier one. Moving a line therefore changes what covers what.
 */
#include "scenes/shared_popups.h"

#include "livekeno/jackpot_winner_overlay.h"
#include "lobby/offers/grab_event_handler.h"
#include "lobby/shop/purchase_flow.h"
#include "platform/scene_object.h"
#include "scenes/backend/account_popups.h"
#include "scenes/keno/debug_screens.h"
#include "scenes/livekeno/winner_views.h"
#include "scenes/lobby/bucket/bucket_views.h"
#include "scenes/lobby/got_coins_overlay_view.h"
#include "scenes/lobby/offers/offer_views.h"
#include "scenes/lobby/profile_view.h"
#include "scenes/lobby/shop/rate_us_view.h"
#include "scenes/lobby/shop/shop_view.h"
#include "scenes/lobby/side_panels.h"
#include "scenes/lobby/stamps/stamp_views.h"
#include "scenes/lobby/wheel_view.h"
#include "scenes/services/service_popups.h"

namespace {

void AddSellingPopups(SceneObject& canvas, SceneRegistry& registry) {
  registry.Register(BuildShop(canvas));
  registry.Register(BuildBucketPopup(canvas));
  registry.Register(BuildBucketInfoPopup(canvas));
  registry.Register(BuildRateUsPopup(canvas));
  registry.Register(BuildSpecialOfferPopup(canvas));
  registry.Register(BuildStampPopup(canvas));
  registry.Register(BuildStampRewardPopup(canvas));
  // The gift popup is not registered; the event handler holds the pointer to it. The right side of
  // an assignment is evaluated first, so the popup joins the canvas before the GrabEvents object
  // does.
  canvas.AddChild("GrabEvents").Add<GrabEventHandler>().giftedCoinsPopup = &BuildCoinGiftPopup(canvas);
  canvas.AddChild("Purchases").Add<PurchaseFlow>();
}

}  // namespace

void AddSharedPopups(SceneObject& canvas, SceneRegistry& registry) {
  registry.Register(BuildJackpotWinnerBanner(canvas));
  registry.Register(BuildMenuPopup(canvas));
  registry.Register(BuildSettingsPopup(canvas));
  AddDebugMenu(canvas, registry);
  registry.Register(BuildProfilePopup(canvas));
  registry.Register(BuildAvatarSelection(canvas));
  AddSellingPopups(canvas, registry);
  registry.Register(BuildDailyBonusWheel(canvas));
  registry.Register(BuildNotificationsPopup(canvas));
  registry.Register(BuildPrivacyPopup(canvas));
  registry.Register(BuildDeleteAccountPopup(canvas));
  registry.Register(BuildFacebookLoginErrorPopup(canvas));
  registry.Register(BuildGDPRPopup(canvas));
  // Built near the end, so that its busy cover lies over the popups above.
  registry.Register(BuildAdHandler(canvas));
  registry.Register(BuildGotCoinsOverlay(canvas));
}
