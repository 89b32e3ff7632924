/*
 * Walks through the scenes of the game and checks that the popups and panels expected there are
 * reachable through their classes' static instances. The tables below list the classes for each
 * kind of scene, and a helper returns the names of those whose instance is absent or belongs to
 * another scene. The single test starts the game, passes through the lobby into a video Keno game,
 * returns, and enters Live Keno, comparing the tables at each stop. A popup added to a scene's
 * registry should get an entry in the matching table, or its wiring goes unchecked.
 */
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/delete_account_popup.h"
#include "backend/playfab_merge_ui.h"
#include "keno/bet_selection_overlay_popup.h"
#include "keno/debug/debug_game_rolls.h"
#include "keno/debug/debug_menu.h"
#include "keno/debug/debug_special_rolls.h"
#include "keno/game_handler.h"
#include "keno/not_enough_credits_message.h"
#include "keno/paytable.h"
#include "keno/rules_popup.h"
#include "keno/selection_info_message.h"
#include "livekeno/add_ticket_popup.h"
#include "livekeno/character_handler.h"
#include "livekeno/full_screen_loader.h"
#include "livekeno/jackpot_winner_overlay.h"
#include "lobby/bucket/golden_bucket_info_popup.h"
#include "lobby/bucket/golden_bucket_maxed_out_popup.h"
#include "lobby/got_coins_overlay.h"
#include "lobby/offers/special_offer_popup.h"
#include "lobby/popups/banned_info_popup.h"
#include "lobby/popups/claim_gift_popup.h"
#include "lobby/popups/connection_error_popup.h"
#include "lobby/popups/facebook_login_error_popup.h"
#include "lobby/popups/menu_popup.h"
#include "lobby/popups/rate_us_popup.h"
#include "lobby/popups/settings_popup.h"
#include "lobby/popups/welcome_bonus_popup.h"
#include "lobby/profile/avatar_selection.h"
#include "lobby/profile/profile_popup.h"
#include "lobby/shop/shop.h"
#include "lobby/stamps/ui_stamp_popup.h"
#include "lobby/stamps/ui_stamp_reward_popup.h"
#include "lobby/wheel/daily_bonus_wheel_overlay.h"
#include "lobby/wheel/login_rewards_handler.h"
#include "services/ads/ad_handler.h"
#include "services/notifications/notifications_popup.h"
#include "services/privacy/gdpr_popup.h"
#include "services/privacy/privacy_popup.h"
#include "support/game_test.h"

namespace {

using WiringTest = GameTest;

/// A class whose static `instance` a scene's registry sets.
struct Handed {
  // A view and not a copy, so it has to point at text that lives as long as the table, such as the
  // literals used below.
  std::string_view name;
  // A function and not a pointer, because the instance changes with every scene while the tables
  // are built once, before a scene exists.
  std::function<const Component*()> instance;
};

template <class T>
Handed Of(std::string_view name) {
  // Reads the instance anew on each call and may return null. The cast to the common base lets
  // classes of different types share one table, and it needs the full definition of each class,
  // hence the long list of includes.
  return {name, [] { return static_cast<const Component*>(T::instance.Get()); }};
}

/// The names of those whose instance is not an object of the active scene.
std::vector<std::string_view> NotInActiveScene(const std::vector<Handed>& classes) {
  // Collects every name and does not stop at the first, so one failed run shows all the classes
  // that need attention.
  std::vector<std::string_view> missing;
  for (const Handed& handed : classes) {
    const Component* instance = handed.instance();
    // The null check has to come first, since the scene is asked of the instance's object.
    // Comparing the scenes matters as well: an instance that stayed behind from an earlier scene
    // is not null, yet it is of no use in the present one.
    if (!instance || SceneManager::SceneOf(instance->Object()) != SceneManager::ActiveScene())
      missing.push_back(handed.name);
  }
  return missing;
}

// WelcomeBonusPopup stands only in this table. Several others, such as Shop and DebugMenu, are
// repeated in the next one, because each scene has to supply an instance of its own.
const std::vector<Handed> kLobbyRegistry = {
    Of<SettingsPopup>("SettingsPopup"),
    Of<MenuPopup>("MenuPopup"),
    Of<GDPRPopup>("GDPRPopup"),
    Of<NotificationsPopup>("NotificationsPopup"),
    Of<PlayfabMergeUI>("PlayfabMergeUI"),
    Of<DebugMenu>("DebugMenu"),
    Of<Shop>("Shop"),
    Of<AdHandler>("AdHandler"),
    Of<GotCoinsOverlay>("GotCoinsOverlay"),
    Of<GoldenBucketMaxedOutPopup>("GoldenBucketMaxedOutPopup"),
    Of<GoldenBucketInfoPopup>("GoldenBucketInfoPopup"),
    Of<ProfilePopup>("ProfilePopup"),
    Of<AvatarSelection>("AvatarSelection"),
    Of<JackpotWinnerOverlay>("JackpotWinnerOverlay"),
    Of<UIStampPopup>("UIStampPopup"),
    Of<UIStampRewardPopup>("UIStampRewardPopup"),
    Of<FacebookLoginErrorPopup>("FacebookLoginErrorPopup"),
    Of<DailyBonusWheelOverlay>("DailyBonusWheelOverlay"),
    Of<RateUsPopup>("RateUsPopup"),
    Of<SpecialOfferPopup>("SpecialOfferPopup"),
    Of<WelcomeBonusPopup>("WelcomeBonusPopup"),
    Of<PrivacyPopup>("PrivacyPopup"),
    Of<DeleteAccountPopup>("DeleteAccountPopup"),
};

/// The same for the video Keno scene and the Live Keno scene, but for the Live Keno panels below.
const std::vector<Handed> kGameRegistry = {
    Of<BetSelectionOverlayPopup>("BetSelectionOverlayPopup"),
    Of<DebugMenu>("DebugMenu"),
    Of<DebugGameRolls>("DebugGameRolls"),
    Of<DebugSpecialRolls>("DebugSpecialRolls"),
    Of<SettingsPopup>("SettingsPopup"),
    Of<MenuPopup>("MenuPopup"),
    Of<RulesPopup>("RulesPopup"),
    Of<Shop>("Shop"),
    Of<AdHandler>("AdHandler"),
    Of<GotCoinsOverlay>("GotCoinsOverlay"),
    Of<GDPRPopup>("GDPRPopup"),
    Of<NotificationsPopup>("NotificationsPopup"),
    Of<NotEnoughCreditsMessage>("NotEnoughCreditsMessage"),
    Of<SelectionInfoMessage>("SelectionInfoMessage"),
    Of<GoldenBucketMaxedOutPopup>("GoldenBucketMaxedOutPopup"),
    Of<GoldenBucketInfoPopup>("GoldenBucketInfoPopup"),
    Of<ClaimGiftPopup>("ClaimGiftPopup"),
    Of<ProfilePopup>("ProfilePopup"),
    Of<AvatarSelection>("AvatarSelection"),
    Of<JackpotWinnerOverlay>("JackpotWinnerOverlay"),
    Of<ConnectionErrorPopup>("ConnectionErrorPopup"),
    Of<Paytable>("Paytable"),
    Of<UIStampPopup>("UIStampPopup"),
    Of<UIStampRewardPopup>("UIStampRewardPopup"),
    Of<FacebookLoginErrorPopup>("FacebookLoginErrorPopup"),
    Of<BannedInfoPopup>("BannedInfoPopup"),
    Of<DailyBonusWheelOverlay>("DailyBonusWheelOverlay"),
    Of<RateUsPopup>("RateUsPopup"),
    Of<SpecialOfferPopup>("SpecialOfferPopup"),
    Of<PrivacyPopup>("PrivacyPopup"),
    Of<DeleteAccountPopup>("DeleteAccountPopup"),
};

// Checked in addition to the table above, not in its place, once the Live Keno scene is active.
const std::vector<Handed> kLiveRegistry = {
    Of<AddTicketPopup>("AddTicketPopup"),
    Of<CharacterHandler>("CharacterHandler"),
    Of<FullScreenLoader>("FullScreenLoader"),
};

TEST_F(WiringTest, EachSceneHandsItsPopupsAndPanelsToTheirClasses) {
  Start();
  // The first scene is checked straight after the start, before the game moves on to the lobby.
  // The scene's name is added to each message because the same tables serve several scenes.
  EXPECT_THAT(NotInActiveScene({Of<PlayfabMergeUI>("PlayfabMergeUI")}), testing::IsEmpty()) << SceneName();

  // Waiting for this button shows that the lobby is up. The bonus is then claimed and its coins
  // confirmed, so that nothing covers the mode buttons tapped next.
  WaitForButton("claim");  // the welcome bonus, in the lobby
  EXPECT_THAT(NotInActiveScene(kLobbyRegistry), testing::IsEmpty()) << SceneName();
  Tap("claim");
  WaitForButton("continue");
  Tap("continue");
  // The coming return is the second visit to the lobby, from which on the wheel may open by itself
  // and cover the button for Live Keno. Recording today as claimed leaves no spin due.
  LoginRewardsHandler::SetLastClaimedDay(LoginRewardsHandler::Today());  // no wheel at the return

  Tap("mode-Classic");
  WaitForScene("Gamescene");
  // The scene's name alone is not enough to wait for: the mode is loaded after it, and Paytable
  // would still be reported as missing.
  WaitUntil([] { return GameHandler::hasLoadedGameInstance; });  // whose paytable panel comes with the mode
  EXPECT_THAT(NotInActiveScene(kGameRegistry), testing::IsEmpty()) << SceneName();

  WaitForButton("home");
  Tap("home");
  WaitForButton("mode-LiveKeno");
  Tap("mode-LiveKeno");
  WaitForScene("LiveGamescene");
  // The same table again, but the instances must now belong to the Live Keno scene. Those of the
  // video Keno game played before would be reported.
  EXPECT_THAT(NotInActiveScene(kGameRegistry), testing::IsEmpty()) << SceneName();
  EXPECT_THAT(NotInActiveScene(kLiveRegistry), testing::IsEmpty()) << SceneName();
}

}  // namespace
