/*
 * Plays the shop from the first tap on a card to the coins, the stamp and the uploaded save. Most
 * tests start in the shop or lobby, buy through the helpers of SellingTest and compare the balance
 * with the welcome bonus plus what was earned. A purchase also puts a stamp worth its coins on a
 * card, and a full card pays the average of its stamps, so many expected sums have two parts.
 * Where paying once matters, sessions are ended and the balance is read again after a new start.
 */
#include "lobby/shop/shop.h"

#include "foundation/qb_time.h"
#include "lobby/bucket/bucket_handler.h"
#include "lobby/offers/live_ops_pack_data.h"
#include "lobby/popups/claim_gift_popup.h"
#include "lobby/popups/rate_us_popup.h"
#include "lobby/selling_test.h"
#include "lobby/stamps/stamp_data.h"
#include "lobby/stamps/stamp_with_coin_label.h"
#include "platform/button.h"
#include "platform/services.h"
#include "server/core.h"
#include "services/analytics/firebase_event_creator.h"
#include "services/zoz.h"

namespace {

using enum CoinAnimType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class ShopTest : public SellingTest {
 protected:
  void StartInShop() {
    StartInLobby();
    Tap("shop");
  }

  // Keeps the order in which the buttons are found, so a test can compare the order of the cards
  // as well as their presence. The free gift and the video have other names and drop out.
  static std::vector<std::string> Cards() {
    std::vector<std::string> cards = Buttons();
    std::erase_if(cards, [](const std::string& name) { return !name.starts_with("buy-"); });
    return cards;
  }
};

TEST_F(ShopTest, EveryCoinPackPaysOnceWithItsAnimationStampAndUpload) {
  // The six packs below added up: 37,500 + 150,000 + 375,000 + 900,000 + 3,000,000 + 11,250,000.
  constexpr double kPacks = 15'712'500;
  // The first five packs make 4,462,500, and a fifth of that is 892,500.
  constexpr double kStampBonus = 892'500;  // the average of the first five
  EarlierSession([&] {
    StartInShop();
    const std::pair<double, CoinAnimType> packs[] = {{37'500, Coins1},      {150'000, Coins2},
                                                     {375'000, Coins3},     {900'000, Bag},
                                                     {3'000'000, Suitcase}, {11'250'000, Tresor}};
    for (int number = 0; const auto& [coins, animation] : packs) {
      const double before = Cash();
      Buy("buy-coins" + std::to_string(++number));
      EXPECT_EQ(Collect(), animation);
      EXPECT_EQ(Cash(), before + coins);
      EXPECT_EQ(UploadedCash(), Cash());
      EXPECT_EQ(StampData::StampCoinsList().back(), coins);
      // The purchase that fills the card leads to "claim" instead of a card to close, and the
      // bonus comes on top of the pack's coins. The purchase after it starts a new card, which is
      // why one stamp of 11,250,000 is left at the end.
      if (number != StampData::maxStamps) {
        CloseStampCard();
        continue;
      }
      TapWhenShown("claim");
      EXPECT_EQ(Collect(), Coins3);
      EXPECT_EQ(UploadedCash(), before + coins + kStampBonus);
    }
  });
  Return();
  EXPECT_EQ(Cash(), kWelcome + kPacks + kStampBonus);
  EXPECT_THAT(StampData::StampCoinsList(), ElementsAre(11'250'000));
  EXPECT_TRUE(GlobalsAccessor::PermaRemoveAdsActive());
}

TEST_F(ShopTest, ACrashInAnyFrameOfAPurchaseCreditsItOnce) {
  constexpr int kCrashes = 4;
  // Gets the welcome bonus out of the way, so that the later sessions can begin with Return.
  EarlierSession([&] { StartInLobby(); });
  for (int frames = 0; frames < kCrashes; ++frames) {
    EarlierSession(
        [&] {
          Return();
          Tap("shop");
          TapWhenShown("buy-coins1");
          WaitForButton("store-confirm");
          SceneManager::World().Find("store-confirm")->Get<Button>()->onClick.Invoke();  // runs no frame
          // The number of frames between the confirmation and the crash grows from 0 to 3, so the
          // crash falls at a different stage of the payment each time.
          RunFrames(frames);
        },
        Ending::Crash);
    EarlierSession([&] {
      Return();
      // With no frame run, nothing has been credited yet and the next start shows the reward. In
      // the later rounds the balance alone is checked.
      if (frames == 0) {
        EXPECT_EQ(Collect(), Coins1) << "it is credited by the usual road";
      }
      // One pack is added per round: after the crash with frames at 2 the player has 3 × 37,500 =
      // 112,500 above the welcome bonus.
      EXPECT_EQ(Cash(), kWelcome + 37'500 * (frames + 1));
    });
  }
  Return();
  EXPECT_EQ(StampData::CollectedStamps(), kCrashes);
}

TEST_F(ShopTest, APurchaseIsPaidByItsProductWhicheverViewIsOpen) {
  StartInLobby();
  BucketHandler::SetBucketValue(5000.7);
  TapWhenShown("bucket");
  // Buys a coin pack while the bucket's view is open. The pack's 150,000 must be paid and the
  // bucket's value left as it was.
  ZOZ::purchase.BuyProduct("coins2");
  TapWhenShown("store-confirm");
  Collect();
  CloseStampCard();
  EXPECT_EQ(Cash(), kWelcome + 150'000);
  EXPECT_EQ(BucketHandler::BucketValue(), 5000.7);

  TapWhenShown("buy");
  // Closes the bucket's view between the purchase and its confirmation, so the payment cannot
  // depend on that view.
  StandardPopup::OnCloseAllStandardPopups.Invoke();
  TapWhenShown("store-confirm");
  Collect();
  // The bucket adds 5,000 of its 5,000.7 to the 150,000, since the fraction is not paid, and then
  // starts again at 1,000.
  EXPECT_EQ(UploadedCash(), kWelcome + 155'000);
  EXPECT_EQ(BucketHandler::BucketValue(), 1000);
}

TEST_F(ShopTest, ACancelledPurchaseFreesTheShopAndChangesNothing) {
  StartInShop();
  for (const char* card : {"buy-coins6", "buy-bucket"}) {
    TapWhenShown(card);
    TapWhenShown("store-cancel");
    // The card must become tappable again, or a cancelled purchase would block the next one.
    WaitForButton(card);
  }
  EXPECT_EQ(Cash(), kWelcome);
  EXPECT_TRUE(Shows("REMOVES AD BREAKS"));
  EXPECT_EQ(StampData::CollectedStamps(), 0);
}

TEST_F(ShopTest, TheFreeGiftPaysOncePerCooldownAndStampsOnlyTheFirstTime) {
  EarlierSession([&] {
    StartInShop();
    TapWhenShown("free-gift");
    EXPECT_EQ(Collect(), Gift);
    EXPECT_EQ(UploadedCash(), kWelcome + 1500);
    WaitForText("4 FREE STAMPS", 1);
    CloseStampCard();
    EXPECT_TRUE(Shows("01:59:"));
    EXPECT_FALSE(CanTap("free-gift"));
  });
  Return();
  Tap("shop");
  // The wait is two hours, or 7,200 seconds. After 7,000 the gift is not ready yet, and the
  // remaining 200 at most are waited out below.
  Away(7000);
  Wait(2);
  EXPECT_FALSE(CanTap("free-gift"));
  WaitForButton("free-gift", 200);
  Tap("free-gift");
  WaitForButton("continue");
  Back();
  Back();
  EXPECT_TRUE(CanTap("buy-coins1")) << "a hasty second press closes nothing";
  EXPECT_EQ(Cash(), kWelcome + 3000);
  // The first gift brought four stamps worth nothing and the second gift brought none.
  EXPECT_THAT(StampData::StampCoinsList(), ElementsAre(0, 0, 0, 0));

  Buy("buy-coins1");
  Collect();
  TapWhenShown("claim");
  Collect();
  // The purchase is the fifth stamp, so the card pays (0 + 0 + 0 + 0 + 37,500) / 5 = 7,500 on top
  // of the pack and the two gifts.
  EXPECT_EQ(Cash(), kWelcome + 3000 + 37'500 + 7500);
  EXPECT_TRUE(Shows("00:59:")) << "a purchase halves the wait";
  Wait(0.6);
  Back();
  EXPECT_TRUE(CanTap("mode-Classic"));
}

TEST_F(ShopTest, AVideoPaysWhenWatchedToItsEnd) {
  StartInShop();
  TapWhenShown("watch-ad");
  Wait(30);
  TapWhenShown("ad-close");
  EXPECT_EQ(Collect(), Coins1);
  EXPECT_EQ(UploadedCash(), kWelcome + 150);
  // A video pays its 150 coins but gives no stamp, unlike a purchase.
  EXPECT_THAT(StampData::StampCoinsList(), IsEmpty());
}

TEST_F(ShopTest, AfterAHundredGamesTheGiftAsksForARatingOnce) {
  StartInLobby();
  GlobalsAccessor::SetFirstFreeGiftClaimed(true);
  // Clearing the time of the last claim makes the gift ready at once, whatever was claimed before.
  // The result tells whether the rating popup came up in place of the reward.
  const auto pressGift = [&](int games) {
    GlobalsAccessor::SetGamesPlayed(games);
    GlobalsAccessor::SetLastFreeCoinClaimTimestamp({});
    Shop::Show();
    TapWhenShown("free-gift");
    return RateUsPopup::IsActive();
  };
  // Exactly 100 games are not enough; the popup comes from 101 on.
  EXPECT_FALSE(pressGift(100));
  Collect();

  for (const auto& [star, followUp] : {std::pair{"star-5", "rate"}, {"star-4", "send-feedback"}}) {
    // The popup marks itself as seen, so the mark is removed before each rating. It is left in
    // place for the last press below, which must not ask again.
    GlobalsAccessor::SetHasSeenRateUsPopup(false);
    ASSERT_TRUE(pressGift(101));
    // A rating cannot be submitted before a star is chosen.
    EXPECT_FALSE(CanTap("submit"));
    TapWhenShown(star);
    Tap("submit");
    EXPECT_EQ(Collect(), Gift);
    TapWhenShown(followUp);
  }
  // Five stars lead to "rate" and four to "send-feedback", and the feedback mail is the one
  // address opened in the whole test.
  EXPECT_THAT(GetDevice().openedUrls, ElementsAre(StartsWith("mailto:")));
  EXPECT_FALSE(pressGift(102));
  // Four gifts of 1,500 were pressed. The last reward was not collected, yet it counts, because
  // the coins are credited before "continue" is tapped.
  EXPECT_EQ(Cash(), kWelcome + 4 * 1500);
}

TEST_F(ShopTest, AGameRemindsOfEachReadyGiftOnce) {
  StartInLobby();
  // This mark is static and belongs to the session, so it is reset for the first game to be able
  // to remind.
  ClaimGiftPopup::wasShownThisSession = false;
  const auto startGame = [&] {
    TapWhenShown("mode-Classic");
    WaitForScene("Gamescene");
    Wait(3);
    return static_cast<bool>(CanTap("collect"));
  };
  ASSERT_TRUE(startGame());
  Back();
  TapWhenShown("home");
  // The same gift is still ready here, but it has already been announced.
  EXPECT_FALSE(startGame());

  Tap("shop");
  TapWhenShown("free-gift");
  Collect();
  CloseStampCard();
  TapWhenShown("close");
  TapWhenShown("home");
  // The gift has just been claimed and is still cooling down, so there is nothing to announce.
  EXPECT_FALSE(startGame());
  TapWhenShown("home");
  // Three hours is longer than the wait of two, so a new gift is ready and earns a new reminder.
  GlobalsAccessor::SetLastFreeCoinClaimTimestamp(QBTime::Now().AddHours(-3));
  ASSERT_TRUE(startGame());
  Tap("collect");
  WaitForButton("free-gift");
}

TEST_F(ShopTest, TheCardsFollowSpendingTheOfferAndTheBucketsPosition) {
  StartInLobby();
  // A revenue of 50 still lists the packs from small to large; 50.01 below turns the order round.
  // In both, the bucket comes right after the first coin pack.
  FirebaseEventCreator::LocalLifetimeRevenue = 50;
  BucketHandler::SetBucketSettings({.shopPosition = 7});
  Shop::Show();
  Wait(0.5);
  EXPECT_THAT(Cards(), ElementsAre("buy-coins1", "buy-bucket", "buy-coins2", "buy-coins3", "buy-coins4",
                                   "buy-coins5", "buy-coins6"));

  FirebaseEventCreator::LocalLifetimeRevenue = 50.01;
  LiveOpsPackData::SetCurrentLiveOpsPack("liveops_4_99;50;1");
  // 86,395 seconds is five short of a day, so the offer is still on sale for the first look and
  // gone after the wait of five seconds below.
  LiveOpsPackData::SetCurrentPackStartTime(QBTime::Now().AddSeconds(-86'395));
  Shop::Show();
  Wait(0.5);
  EXPECT_THAT(Cards(), ElementsAre("buy-offer", "buy-coins6", "buy-bucket", "buy-coins5", "buy-coins4",
                                   "buy-coins3", "buy-coins2", "buy-coins1"));
  Wait(5);
  EXPECT_FALSE(CanTap("buy-offer"));
}

TEST_F(ShopTest, DoubleStampsSpillOverOntoTheNextCard) {
  Boot();
  // Set before the lobby is entered, so that the event is already running when the shop opens.
  Services::Get<server::Core>().SetTitleData("TwoStampEvent", R"({"active":true,"endDate":1900000000000})");
  StartInLobby();
  // Four stamps leave room for one. The first of the two new stamps fills the card, which pays (0
  // + 0 + 1 + 1.5 + 37,500) / 5 = 7,500.5 before rounding, and the second opens the next card.
  StampData::SetStampCoinsList({0, 0, 1, 1.5});
  Tap("shop");
  WaitForText("DOUBLE STAMP EVENT", 1);
  Buy("buy-coins1");
  Collect();
  Back();
  EXPECT_FALSE(CanTap("close")) << "the card stays while it is stamped";
  TapWhenShown("claim");
  Collect();
  EXPECT_EQ(Cash(), kWelcome + 37'500 + 7500) << "7,500.5 rounds to even";
  WaitForText("Current Average: 37,500");
  CloseStampCard();
  EXPECT_THAT(StampData::StampCoinsList(), ElementsAre(37'500));

  // With the event's end moved into the past a purchase gives a single stamp again: the one left
  // over plus this one makes 2.
  StampData::config->endDate = 1'700'000'000'000;
  Buy("buy-coins1");
  Collect();
  EXPECT_EQ(StampData::CollectedStamps(), 2);
}

TEST_F(ShopTest, AFullCardLeftUnclaimedIsOfferedInTheShop) {
  StartInLobby();
  // A full card with an average of 150 / 5 = 30, which is paid as soon as "claim" is tapped.
  StampData::SetStampCoinsList({10, 20, 30, 40, 50});
  Tap("shop");
  TapWhenShown("claim");
  EXPECT_EQ(Cash(), kWelcome + 30);
}

TEST(StampLabel, ShortensAnAmountToThreeDigits) {
  // Digits past the third are cut off, not rounded: 16,851.75 becomes 16.8k, and 11,250,000
  // becomes 11.2m. Zeros are kept, as in 1.50k.
  const std::pair<double, const char*> cases[] = {{999, "999"},          {1500, "1.50k"},
                                                  {37'500, "37.5k"},     {150'000, "150k"},
                                                  {11'250'000, "11.2m"}, {16'851.75, "16.8k"}};
  for (const auto& [coins, text] : cases) EXPECT_EQ(StampWithCoinLabel::FormatCoinAmount(coins), text);
}

}  // namespace
