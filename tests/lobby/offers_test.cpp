/*
 * Plays the gifts and pack offers that reach the player as values in the backend's user data, from
 * their arrival to the payment. Send stores a value under a key and brings the game back from a
 * short absence, so that it looks for the value; the popup is then tapped through by button name.
 * What counts is the balance, the stamps, the value left on the backend or the pack that
 * LiveOpsPackData holds. Several tests cut a session with a crash or a lost connection between two
 * steps, because paying once has to hold across both. Balances are in hundredths of a dollar.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "foundation/qb_time.h"
#include "keno/base_game.h"
#include "keno/game_handler.h"
#include "lobby/offers/coin_gift_popup.h"
#include "lobby/offers/grab_event_handler.h"
#include "lobby/offers/grab_playfab_event.h"
#include "lobby/offers/live_ops_pack_data.h"
#include "lobby/offers/special_offer_popup.h"
#include "lobby/selling_test.h"
#include "lobby/stamps/stamp_data.h"
#include "lobby/wheel/daily_bonus_wheel_overlay.h"
#include "platform/audio.h"
#include "platform/button.h"

namespace {

using GrabPlayfabEvent::kFreeCoinsKey;
using GrabPlayfabEvent::kSpecialOfferKey;
using OffersTest = SellingTest;

constexpr std::string_view kGiftTitle = "A GIFT FOR YOU";

TEST_F(OffersTest, AGiftIsPaidOnceAndASecondWaitsOnTheBackendForItsTurn) {
  EarlierSession(
      [&] {
        StartInLobby();
        Send(kFreeCoinsKey, "150000");
        // The value is a count of hundredths, so 150000 is shown as $1,500 and 12345 below as
        // $123.45.
        EXPECT_TRUE(Shows("$1,500"));
        EXPECT_EQ(OnBackend(kFreeCoinsKey), "");
        // This arrives while the first gift's popup is still open. It has to stay on the backend
        // until the first gift is collected and the game comes back once more.
        Send(kFreeCoinsKey, "12345");
        TapWhenShown("claim");
        EXPECT_EQ(Collect(), CoinAnimType::Coins2);
        EXPECT_EQ(OnBackend(kFreeCoinsKey), "12345");
        ComeBack();
        EXPECT_TRUE(Shows("$123.45"));
      },
      Ending::Crash);

  Return();  // with the second gift deleted on the backend, and not yet claimed
  TapWhenShown("claim");
  Collect();
  // Zero, a negative, a fraction, a word and a number too large for 64 bits must each be turned
  // down without a popup.
  for (const char* noGift : {"0", "-5", "1.5", "lots", "99999999999999999999"}) {
    Send(kFreeCoinsKey, noGift);
    EXPECT_FALSE(Shows(kGiftTitle)) << noGift;
  }
  // 150,000 + 12,345 = 162,345: both gifts were paid once despite the crash, and none of the
  // refused values added anything.
  EXPECT_EQ(Cash(), kWelcome + 162'345);
  EXPECT_EQ(StampData::CollectedStamps(), 0);
}

TEST_F(OffersTest, AGiftWhoseDeletionFailedIsNotPaidAgainThoughAnEqualOneIs) {
  StartInLobby();
  // Cuts the connection at the moment the gift's data arrives, so the gift is known to the game
  // while its deletion cannot reach the backend.
  const ListenerId cut =
      GrabEventHandler::OnCoinsDataReceived.AddListener(this, [this] { SetOnline(false); });
  Send(kFreeCoinsKey, "500");
  GrabEventHandler::OnCoinsDataReceived.RemoveListener(cut);
  TapWhenShown("claim");
  Collect();
  SetOnline(true);
  // The value must still be there, or the return below would have nothing it could wrongly pay
  // again.
  ASSERT_EQ(OnBackend(kFreeCoinsKey), "500");

  ComeBack();
  EXPECT_FALSE(Shows(kGiftTitle));
  EXPECT_EQ(OnBackend(kFreeCoinsKey), "");
  // The same amount sent after the leftover is gone counts as a new gift, so a gift may not be
  // recognised by its amount alone.
  Send(kFreeCoinsKey, "500");
  TapWhenShown("claim");
  EXPECT_EQ(Cash(), kWelcome + 1000);
}

TEST_F(OffersTest, AGiftAndAnOfferWaitBehindTheWheelAndComeOnce) {
  StartInLobby();
  DailyBonusWheelOverlay::ShowDebug();
  Send(kFreeCoinsKey, "700");
  Send(kSpecialOfferKey, "liveops_4_99;50;7");
  // While the wheel is open neither popup may show. 112,500 is the amount on the offer's popup.
  EXPECT_FALSE(Shows(kGiftTitle) || Shows("112,500"));
  TapWhenShown("close");
  TapWhenShown("claim");
  Collect();
  EXPECT_TRUE(Shows("112,500"));
  TapWhenShown("close");

  // A second closing of the wheel must bring back neither popup. The lobby's own offer button can
  // be tapped then, and the balance holds the gift's 700 once.
  DailyBonusWheelOverlay::ShowDebug();
  TapWhenShown("close");
  Wait(2);
  EXPECT_TRUE(CanTap("special-offer"));
  EXPECT_EQ(Cash(), kWelcome + 700);
}

TEST_F(OffersTest, AnOfferThatRunsOutBehindTheWheelIsNotOffered) {
  StartInLobby();
  DailyBonusWheelOverlay::ShowDebug();
  Send(kSpecialOfferKey, "liveops_4_99;50;7");
  // Moves the start back a whole day while the wheel still covers the lobby, so the offer has
  // expired by the time its turn comes.
  LiveOpsPackData::SetCurrentPackStartTime(QBTime::Now().AddDays(-1));
  TapWhenShown("spin");
  TapWhenShown("skip");
  TapWhenShown("claim");
  Collect();
  Wait(1);
  EXPECT_FALSE(SpecialOfferPopup::instance->SceneObjectActive());
  // The lobby's button for the offer has to go as well, not just the popup.
  EXPECT_FALSE(CanTap("special-offer"));
}

TEST_F(OffersTest, AnOfferWaitsForTheEndOfAutoPlay) {
  StartInLobby();
  Tap("mode-Classic");
  TapWhenShown("quick-pick");
  GameHandler::Game().StartAutoGames(3);
  Send(kSpecialOfferKey, "liveops_4_99;50;7");
  // The pack becomes active as soon as it is received; it is the popup that waits until the
  // automatic games are over.
  EXPECT_TRUE(LiveOpsPackData::PackIsActive());
  WaitForText("SPECIAL OFFER");
  EXPECT_FALSE(GameHandler::Game().IsAutoGamesActive());
}

TEST_F(OffersTest, ABoughtPackPaysOnceAndTheNextFollowsItsStampInTheSameDay) {
  StartInLobby();
  // 750,000 plus 5.0001 per cent gives 787,500.75, an amount with a fraction that shows how each
  // way of buying rounds.
  Send(kSpecialOfferKey, "liveops_49_99;5.0001;3");  // 787,500.75 coins
  const DateTime start = LiveOpsPackData::CurrentPackStartTime();
  EXPECT_EQ(OnBackend(kSpecialOfferKey), "");
  Buy("buy");
  EXPECT_EQ(Collect(), CoinAnimType::Bag);
  // Bought from the popup, the pack pays whole coins and the 0.75 is dropped.
  EXPECT_EQ(UploadedCash(), kWelcome + 787'500);
  EXPECT_FALSE(CanTap("buy"));
  CloseStampCard();

  WaitForButton("buy");
  // Buying pack 3 at 49_99 leads to pack 4 at 59_99. The start time checked next is unchanged, so
  // the new pack gets no fresh day of its own.
  EXPECT_THAT(LiveOpsPackData::CurrentLiveOpsPack(), testing::MatchesRegex("liveops_59_99;[0-9]+;4;24"));
  EXPECT_EQ(LiveOpsPackData::CurrentPackStartTime(), start);
  TapWhenShown("close");

  // Puts the first pack's price and percentage back, so that the shop's card sells the same
  // 787,500.75 coins and the two payments can be compared.
  LiveOpsPackData::SetCurrentLiveOpsPack("liveops_49_99;5.0001;4");
  Tap("shop");
  Buy("buy-offer");
  EXPECT_EQ(Collect(), CoinAnimType::Bag);
  EXPECT_EQ(UploadedCash(), kWelcome + 787'500 + 787'500.75) << "the shop's card pays the fraction too";
  EXPECT_EQ(StampData::CollectedStamps(), 2);
}

TEST_F(OffersTest, APackIsPaidOnItsOwnTermsAfterANewOfferAndACrash) {
  EarlierSession(
      [&] {
        StartInLobby();
        Send(kSpecialOfferKey, "liveops_9_99;25;3");
        TapWhenShown("buy");
        // Replaces the current pack while the store's dialog for the old one is open, so payment
        // cannot rely on whichever pack is current.
        LiveOpsPackData::SetCurrentLiveOpsPack("liveops_99_99;900;8");
        Wait(0.5);
        // Calls the button's handler directly instead of tapping, so the crash follows before the
        // game has shown a reward. The next session has to pay it.
        SceneManager::World().Find("store-confirm")->Get<Button>()->onClick.Invoke();
      },
      Ending::Crash);
  Return();
  EXPECT_EQ(Collect(), CoinAnimType::Coins2);
  // 187,500 is 150,000 plus 25 per cent, the terms of the pack that was bought, while pack 8 stays
  // the current one.
  EXPECT_EQ(Cash(), kWelcome + 187'500);
  EXPECT_EQ(LiveOpsPackData::ID(), 8);
}

TEST_F(OffersTest, AnOfferIsReportedWithTheBalanceBeforeItsCoinsAndTheShopWithTheBalanceAfter) {
  StartInLobby();
  Send(kSpecialOfferKey, "liveops_4_99;50;7");
  const double beforeOffer = Cash();
  Buy("buy");
  Collect();
  CloseStampCard();
  TapWhenShown("close");
  Tap("shop");
  Buy("buy-coins1");
  Collect();

  std::vector<double> balances;
  std::ifstream journal(options.profile / "analytics.jsonl");
  // The journal holds one JSON object per line. Asking for the event with a default lets entries
  // without that field pass instead of throwing.
  for (std::string line; std::getline(journal, line);) {
    const auto entry = nlohmann::json::parse(line);
    if (entry.value("event", "") == "Purchase")
      balances.push_back(entry["parameters"]["Coin_Balance"].get<double>());
  }
  // Nothing is earned or spent after the shop's purchase, so the final balance is also the one
  // that its event should carry.
  EXPECT_THAT(balances, testing::ElementsAre(beforeOffer, Cash()));
}

TEST_F(OffersTest, APackThatCannotBeReadIsNotOfferedThoughItSounds) {
  StartInLobby();
  int sounds = 0;
  Audio::OnPlayed.AddListener(this, [&](std::string_view sound) { sounds += sound == "number_special"; });
  int texts = 0;
  // The cases are a missing field, words in place of numbers, a negative and a huge percentage,
  // and two products that are not accepted as packs. The sound is still expected exactly once for
  // each text, hence the running count.
  for (const char* text :
       {"liveops_4_99;50", "liveops_4_99;lots;1", "liveops_4_99;50;1;day", "liveops_4_99;-200;1",
        "liveops_4_99;1e38;1", "liveops_1_99;50;1", "coins1;50;1"}) {
    Send(kSpecialOfferKey, text);
    EXPECT_FALSE(LiveOpsPackData::PackIsActive()) << text;
    EXPECT_TRUE(CanTap("mode-Classic")) << text;
    EXPECT_EQ(sounds, ++texts) << text;
  }
}

TEST(OfferPictures, GrowWithTheAmountAndThePrice) {
  // The first picture reaches up to and including 93,750. Just the first entry names std::pair,
  // which settles the list's type for the braces after it.
  for (const auto& [coins, picture] : {std::pair{1.0, 0}, {93'750, 0}, {93'751, 1}, {2e6, 4}, {2e7, 5}}) {
    EXPECT_EQ(CoinIconIdSelector::GetId(coins), picture) << coins;
  }
  for (const auto& [product, picture] :
       {std::pair{"liveops_9_99", 0}, {"liveops_14_99", 1}, {"liveops_29_99", 2}, {"liveops_69_99", 3}}) {
    EXPECT_EQ(LiveOpsPackData::PricePointToIndex(LiveOpsPack{product}.PricePoint()), picture) << product;
  }
}

}  // namespace
