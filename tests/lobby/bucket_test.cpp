/*
 * Follows the bucket from filling to being bought and reported. Spending coins raises its value up
 * to a cap that depends on the purchase segment, and buying it pays out its whole coins and sets
 * it back. The settings come from the server's title data, which must be in place before the lobby
 * starts. The last test uses the Keno fixture instead, since the popup for a full bucket is tied
 * to the end of play.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "backend/playfab_segments.h"
#include "keno/keno_test.h"
#include "lobby/bucket/bucket_handler.h"
#include "lobby/bucket/golden_bucket.h"
#include "lobby/bucket/golden_bucket_maxed_out_popup.h"
#include "lobby/selling_test.h"
#include "lobby/stamps/stamp_data.h"
#include "platform/animator.h"
#include "platform/services.h"
#include "server/core.h"

namespace {

using BucketTest = SellingTest;
using BucketInPlayTest = KenoTest;

TEST_F(BucketTest, ASpendAddsLessTheFullerItIsAndNeverPassesTheCap) {
  StartInLobby();
  using enum PurchaseSegment;
  struct Case {
    PurchaseSegment segment;
    double before;
    double after;
    int heap;
  };
  // The same spend of 1,000 adds 300 at 100,000 but only 40 at 240,000. From 249,999 there is room
  // for a single coin, and a bucket that is already full stays as it is.
  for (const Case& test : {Case{NonSpender, 0, 1498, 0},
                           {Minnow, 100'000, 100'300, 1},
                           {Minnow, 240'000, 240'040, 2},
                           {Minnow, 249'999, 250'000, 2},
                           {SuperMinnow, 250'000, 250'416.67, 0},
                           {Whale, 2'000'000, 2'000'000, 2},
                           {MegaWhale, 7'500'000, 7'500'250, 1}}) {
    PlayFabSegments::SetCurrentPurchaseSegment(test.segment);
    BucketHandler::SetBucketValue(test.before);
    GlobalsAccessor::RemoveCashWithEvent(1000, CashSpendType::Gameplay);
    EXPECT_NEAR(BucketHandler::BucketValue(), test.after, 0.01);
    EXPECT_EQ(BucketHandler::BucketCoinIconID(), test.heap) << test.after;
  }
}

TEST_F(BucketTest, TitleDataTunesItUnlessACapIsNotPositive) {
  Boot();
  Services::Get<server::Core>().SetTitleData(
      "Bucket_Settings", R"({"smallBucketMaxValue":900,"mediumBucketMaxValue":2,"bigBucketMaxValue":3})");
  StartInLobby();
  // The first text leaves out the big cap, the second is no object and the third is not valid
  // JSON. None of them may replace the cap of 900.
  for (const char* text : {R"({"smallBucketMaxValue":5,"mediumBucketMaxValue":5})", "[]", "{"}) {
    BucketHandler::SetBucketSettings(GoldenBucketSettings::FromJson(text));
  }
  EXPECT_EQ(BucketHandler::BucketMaxCoinValue(), 900);
  EXPECT_EQ(BucketHandler::MinValue(), 0);
}

TEST_F(BucketTest, ItsCardAndItsPopupEachPayItsWholeCoinsAndEmptyIt) {
  EarlierSession([&] {
    StartInLobby();
    for (const auto& [way, button] : {std::pair{"bucket", "buy"}, {"shop", "buy-bucket"}}) {
      // The fraction shows that only whole coins are paid: 200,000 each time, so 400,000 for the
      // two ways together.
      BucketHandler::SetBucketValue(200'000.7);
      TapWhenShown(way);
      Buy(button);
      EXPECT_EQ(Collect(), CoinAnimType::Coins2);
      EXPECT_EQ(UploadedCash(), Cash());
      EXPECT_EQ(BucketHandler::BucketCoinIconID(), -1);
      CloseStampCard();
    }
  });
  Return();
  EXPECT_EQ(Cash(), kWelcome + 400'000);
  // An emptied bucket is not at zero, and its new value has survived the restart.
  EXPECT_EQ(BucketHandler::BucketValue(), 1000);
  EXPECT_THAT(StampData::StampCoinsList(), testing::ElementsAre(200'000, 200'000));
}

TEST_F(BucketTest, APurchaseIsReportedWithItsSizeItsCoinsAndWhetherItWasFull) {
  StartInLobby();
  using enum PurchaseSegment;
  // The first value lies half a coin above its segment's cap and is reported as 250,000 and full.
  // The second is larger, but far below the cap for Whale.
  for (const auto& [segment, value] : {std::pair{NonSpender, 250'000.5}, {Whale, 300'000.0}}) {
    PlayFabSegments::SetCurrentPurchaseSegment(segment);
    BucketHandler::SetBucketValue(value);
    TapWhenShown("bucket");
    Buy("buy");
    Collect();
    CloseStampCard();
  }
  std::vector<std::string> reports;
  std::ifstream journal(options.profile / "analytics.jsonl");
  for (std::string line; std::getline(journal, line);) {
    const auto entry = nlohmann::json::parse(line);
    // The JSON library writes object keys in sorted order, so the dumped text can be compared as a
    // whole.
    if (entry.value("event", "") == "golden_bucket") reports.push_back(entry["parameters"].dump());
  }
  EXPECT_THAT(reports, testing::ElementsAre(R"({"bucket_id":"1","coins_1":250000.0,"maxed":"true"})",
                                            R"({"bucket_id":"2","coins_2":300000.0,"maxed":"false"})"));
}

TEST_F(BucketInPlayTest, AFullBucketSpeaksUpOnceAtTheEndOfPlayAndShakesForTwoHours) {
  Open(GameModeType::Classic);
  // A tenth of a coin below the cap, so the first stake fills it, yet the popup has to hold back
  // until all three automatic rounds are over.
  BucketHandler::SetBucketValue(249'999.9);
  Rig({}, 4);
  Game().StartAutoGames(3);
  WaitForText("Your bucket is full!");
  EXPECT_EQ(roundsStarted, 3);

  const Animator& art = *GoldenBucketMaxedOutPopup::instance->bucket->anim;
  EXPECT_EQ(art.CurrentState(), GoldenBucket::kShakeState);
  // Moves the device's clock instead of waiting, and then runs frames so that the animation can
  // notice.
  GetDevice().epoch = GetDevice().epoch.AddHours(2);
  RunFrames(301);
  EXPECT_EQ(art.CurrentState(), GoldenBucket::kIdleState);

  Back();
  PlayRound({});
  EXPECT_FALSE(Shows("Your bucket is full!"));
}

}  // namespace
