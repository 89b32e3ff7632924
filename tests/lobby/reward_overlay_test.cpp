/*
 * Checks on several screen sizes that the balance in the reward overlay does not lie over a
 * control of the screen behind it. The one test opens a screen, asks ControlsUnderTheBalance for
 * the names of covered buttons, expects none, closes the screen and moves on to the next. It goes
 * through the lobby and its popups first, then every video keno mode and live keno, each with and
 * without the shop.
 */
#include "foundation/coin_balance.h"
#include "keno/game_mode_type.h"
#include "lobby/bucket/golden_bucket_maxed_out_popup.h"
#include "lobby/gamemode_selection.h"
#include "lobby/got_coins_overlay.h"
#include "lobby/shop/shop.h"
#include "lobby/stamps/ui_stamp_reward_popup.h"
#include "lobby/wheel/daily_bonus_wheel_overlay.h"
#include "platform/button.h"
#include "platform/scene_manager.h"
#include "platform/screen.h"
#include "support/game_test.h"

namespace {

using testing::IsEmpty;

class RewardOverlayPlace : public GameTest, public testing::WithParamInterface<PixelSize> {
 protected:
  // The size has to be in the options before the game starts, which happens in the test's body.
  void SetUp() override { options.size = GetParam(); }

  /// Grants coins over what the screen shows now, and names the controls of it that the overlay's balance
  /// lies over.
  std::vector<std::string> ControlsUnderTheBalance() {
    Wait(1);
    // Taken before the grant, so that the overlay's own buttons are not counted and buttons
    // already out of reach are left out.
    const std::vector<std::string> reachable = Buttons();
    GotCoinsOverlay::Grant(100, CashEarnedType::None);
    WaitForButton("continue");

    const Rect balance = GotCoinsOverlay::instance->coinBalance->Object().WorldBounds();
    const Vec2 screen = Screen::Size();
    std::vector<std::string> covered;
    // A std::function is used because the lambda calls itself for the children. An inactive object
    // ends the walk for its whole branch.
    const std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
      if (!object.ActiveSelf()) return;
      if (object.Get<Button>() && std::ranges::find(reachable, object.name) != reachable.end()) {
        const Rect bounds = object.WorldBounds();
        // A button that fills the whole screen, such as one that closes a popup when tapped beside
        // it, is bound to meet the balance. It is recognised by its overlap with the screen being
        // the screen itself, for example all of 1280 by 720.
        const bool catchesTapsBeside = bounds.Intersection({{}, screen}) == Rect{{}, screen};
        if (!catchesTapsBeside && !bounds.Intersection(balance).IsEmpty()) covered.push_back(object.name);
      }
      for (const SceneObject* child : object.Children()) visit(*child);
    };
    visit(SceneManager::World());
    // Closes the overlay again, so that the next call finds its screen uncovered.
    Tap("continue");
    Wait(0.5);
    return covered;
  }
};

TEST_P(RewardOverlayPlace, TheBalanceLiesOverNoControlOfTheScreenBehind) {
  StartInLobby();
  EXPECT_THAT(ControlsUnderTheBalance(), IsEmpty()) << "lobby";
  Shop::Show();
  EXPECT_THAT(ControlsUnderTheBalance(), IsEmpty()) << "shop";
  Shop::instance->Hide();
  DailyBonusWheelOverlay::ShowDebug();
  EXPECT_THAT(ControlsUnderTheBalance(), IsEmpty()) << "wheel";
  // The wheel is switched off directly, without playing its closing.
  DailyBonusWheelOverlay::instance->Object().SetActive(false);
  GoldenBucketMaxedOutPopup::Show();
  EXPECT_THAT(ControlsUnderTheBalance(), IsEmpty()) << "bucket";
  GoldenBucketMaxedOutPopup::instance->Hide();
  UIStampRewardPopup::Show();
  EXPECT_THAT(ControlsUnderTheBalance(), IsEmpty()) << "stamps";
  UIStampRewardPopup::instance->Hide();

  std::vector<GameModeType> modes(kVideoKenoModes.begin(), kVideoKenoModes.end());
  // Live keno is not among the video modes and loads a scene of its own, hence the two scene names
  // below.
  modes.push_back(GameModeType::LiveKeno);
  for (const GameModeType mode : modes) {
    GamemodeSelection::Enter(mode);
    WaitForScene(mode == GameModeType::LiveKeno ? "LiveGamescene" : "Gamescene");
    Wait(2);
    EXPECT_THAT(ControlsUnderTheBalance(), IsEmpty()) << ToString(mode);
    Shop::Show();
    EXPECT_THAT(ControlsUnderTheBalance(), IsEmpty()) << ToString(mode) << " shop";
    Shop::instance->Hide();
    Tap("home");
    WaitForScene("Lobby");
  }
}

// The empty first argument leaves the suite without a prefix, and the last one names each run by
// its size, such as 1280x720.
INSTANTIATE_TEST_SUITE_P(, RewardOverlayPlace,
                         testing::Values(PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{2400, 1080}),
                         [](const auto& size) {
                           return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

}  // namespace
