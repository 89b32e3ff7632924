/*
 * Plays the coin burst and the balance box in the gallery scene. A credit changes the stored cash
 * at once, while the displayed amount waits for the first coin to land and then counts up. The
 * fixture counts landings and ends of bursts through the widget's events, and the tests compare
 * them with the coins still active in the scene. The balance box is also checked for which of its
 * buttons it shows.
 */
#include "scenes/foundation/coin_widgets.h"

#include "foundation/foundation_test.h"
#include "foundation/qb_time.h"
#include "platform/frame_clock.h"
#include "platform/text.h"

namespace {

class CoinWidgets : public FoundationTest {
 protected:
  void SetUp() override {
    // The scene has to be chosen before the base class boots the game, and the cash stored before
    // Start, so that the balance opens at $50.00.
    options.scene = "KitGallery";
    FoundationTest::SetUp();
    Set("CASH", "5000");
    Start();
    CoinsExplosionTarget::OnFirstCoinHit.AddListener(this, [this] { ++landings; });
    Burst().OnAllCoinsArrived.AddListener(this, [this] { ++endings; });
  }

  static CoinsExplosionTarget& Burst() { return Find<CoinsExplosionTarget>(); }
  static std::string Balance() { return Find<CoinBalance>().playerCash->GetText(); }
  // Coins at rest stay in the scene as inactive children, so only the active ones are flying.
  static auto CoinsInTheAir() {
    return std::ranges::count_if(Burst().spawnTransform->Children(), &SceneObject::ActiveSelf);
  }

  /// Returns how many coins have landed.
  int PlayBurst(double amount, double timeoutSeconds = 5) {
    landings = endings = 0;
    Burst().Init(amount);
    WaitUntil([this] { return endings > 0; }, timeoutSeconds);
    return landings;
  }

  int landings = 0;
  int endings = 0;
};

TEST_F(CoinWidgets, TheBalanceCountsUpWhenTheFirstCoinLands) {
  Tap("credit");
  EXPECT_EQ(Get("CASH"), "15000");
  WaitUntil([this] { return landings > 0; });
  EXPECT_EQ(Balance(), "$50.00");
  Wait(0.15);
  // Shortly after the landing the amount has to be on its way, between $90.00 and $109.99 of the
  // $150.00, neither stuck nor already at the end.
  EXPECT_THAT(Balance(), testing::MatchesRegex(R"(\$(9|10).\...)"));
  Wait(4);
  EXPECT_TRUE(Shows("$150.00"));
  EXPECT_EQ(endings, 1);
}

TEST_F(CoinWidgets, ASpendingDuringACountUpIsNotPaintedOver) {
  CoinBalance::countUpTime = 2.5f;
  GlobalsAccessor::AddCashWithEvent(1000, CashEarnedType::LiveKeno);
  Wait(1);
  // One second of 2.5 is 40 percent of the count-up: 400 of the 1,000 coins on top of 5,000.
  EXPECT_EQ(Balance(), "$54.00");
  GlobalsAccessor::RemoveCashWithEvent(4000, CashSpendType::LiveKeno);
  // Outlasts the rest of the count-up, which would otherwise write $60.00 over the correct 2,000
  // coins.
  Wait(3);
  EXPECT_EQ(Balance(), "$20.00");
}

TEST_F(CoinWidgets, TheGiftFaceWaitsForAFreshServerTimeAndTheShopsBoxHasNone) {
  const auto faceOf = [](const CoinBalance& box) {
    for (const auto& [face, name] :
         {std::pair{box.freeGiftIcon, "gift"}, {box.saleButton, "sale"}, {box.regularButton, "shop"}}) {
      // The box in the shop may lack some of these buttons, hence the test for null.
      if (face && face->ActiveSelf()) return name;
    }
    return "none";
  };
  const auto build = [](CoinBalanceKind kind) -> CoinBalance& {
    CoinBalance* box = nullptr;
    NewObject().Instantiate([&](SceneObject& parent) -> SceneObject& {
      // Instantiate hands back only the scene object, so the component is caught here on the way.
      box = &BuildCoinBalance(parent, {}, kind);
      return box->Object();
    });
    return *box;
  };
  CoinBalance& box = build(CoinBalanceKind::Regular);
  const CoinBalance& shopBox = build(CoinBalanceKind::InShop);
  // Each return to the app hides the gift until the next server time, even one known already.
  for (int visit = 0; visit < 2; ++visit) {
    Away(1);
    RunFrames(2);
    EXPECT_STREQ(faceOf(box), "shop") << visit;
    QBTime::ReceiveServerTime(DateTime::UtcNow());
    RunFrames(2);
    EXPECT_STREQ(faceOf(box), "gift") << visit;
  }
  EXPECT_STREQ(faceOf(shopBox), "none");

  // A gift claimed just now is not due again, even though the server time is fresh.
  GlobalsAccessor::SetLastFreeCoinClaimTimestamp(QBTime::Now());
  RunFrames(2);
  EXPECT_STREQ(faceOf(box), "shop");
}

TEST_F(CoinWidgets, TheAmountDecidesTheNumberOfCoins) {
  // The number of coins drops where a new band begins, as from 1,000 to 1,001 and from 3,000 to
  // 3,001. Zero still gives 20 coins, and a huge amount stops at 50 rather than overflowing.
  const std::pair<double, int> cases[] = {{0, 20},    {1000, 20},   {1001, 15}, {3000, 25},
                                          {3001, 20}, {10'000, 22}, {1e300, 50}};
  for (const auto& [amount, coins] : cases) EXPECT_EQ(PlayBurst(amount), coins) << amount;
}

TEST_F(CoinWidgets, EveryCoinLandsAtAnyFrameRateAndSpeed) {
  // The list copies the original speed before the loop body overwrites it.
  for (const float speed : {Burst().maxSpeed, 500.0f}) {
    Burst().maxSpeed = speed;
    for (const int frameRate : {3, 10, 30, 60, 240}) {
      FrameClock::targetFrameRate = frameRate;
      for (int repeat = 0; repeat < 5; ++repeat) {
        // Low frame rates get more time: about 38 seconds at 3 frames a second, but 5.4 at 240. A
        // coin moving far in one frame must not overshoot its target and miss it.
        EXPECT_EQ(PlayBurst(1e6, 5 + 100.0 / frameRate), 50)
            << frameRate << " frames a second, speed " << speed;
      }
    }
  }
}

TEST_F(CoinWidgets, ABurstThatIsCutShortLeavesNoCoinInTheAir) {
  Burst().Init(1e6);
  Wait(0.4);
  ASSERT_GT(CoinsInTheAir(), 20);
  // Coins left over from the first burst would land as well and push the count above 20.
  EXPECT_EQ(PlayBurst(100), 20);
  EXPECT_EQ(CoinsInTheAir(), 0);

  Burst().Init(100);
  Wait(0.4);
  // Switching the object off in mid-flight has to clear its coins, so that none hang there when it
  // returns.
  Burst().Object().SetActive(false);
  Burst().Object().SetActive(true);
  EXPECT_EQ(CoinsInTheAir(), 0);
}

TEST_F(CoinWidgets, ThePoolerFillsItself) {
  NewObject().Instantiate(
      [](SceneObject& parent) -> SceneObject& { return BuildCoinExplosionPooler(parent).Object(); });
  RunFrames(2);
  EXPECT_EQ(CoinExplosionPooler::instance->Pool().IdleCount(), 50u);
}

}  // namespace
