/*
 * Follows purchases from the request through the simulated store's dialog to the credited coins,
 * the analytics and the backend's lifetime total. A transaction stays open at the store until the
 * game has taken the purchase and saved the credit, and most tests probe that order with crashes,
 * a full disk or a late delivery. Listeners on the purchase events collect the answers to
 * requests, while crediting is a separate step that a test switches on before the services start.
 * The remaining tests compare prices and the handlers chosen for each device.
 */
#include "lobby/shop/shop_item_data.h"
#include "platform/config.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "services/analytics/analytics_handler_adjust.h"
#include "services/analytics/firebase_event_creator.h"
#include "services/purchase/purchase_handler_store.h"
#include "services/services_test.h"
#include "standins/store/simulated_store.h"

namespace {

using namespace MobileGameFramework::Purchase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double kCoins = 1000;

class PurchaseTest : public ServicesTest {
 protected:
  // Successes and failures go into one list, the product's id or the error's text, so that a test
  // can check their order and that no request is answered twice.
  PurchaseTest() {
    ZOZ::purchase.OnProductPurchasedEvent.AddListener(
        this, [this](const PurchaseEvent& event) { outcomes.push_back(event.product.id); });
    ZOZ::purchase.OnProductPurchasedFailedEvent.AddListener(
        this, [this](const PurchaseFailedEvent& event) { outcomes.push_back(event.error); });
  }

  // Reading the pending purchase also takes it from the queue, so this listener reads it once for
  // each event. A test that leaves this out keeps its purchases uncredited and open at the store.
  void CreditAsTheyCome() {
    PurchaseManager::OnReceivedPendingPurchase.AddListener(this, [] {
      if (!ZOZ::purchase.GetPendingPurchase().empty())
        GlobalsAccessor::AddCashWithEvent(kCoins, CashEarnedType::None);
    });
  }

  void Buy(const std::string& productID) {
    ZOZ::purchase.BuyProduct(productID);
    Wait(0.3);
    Tap("store-confirm");
  }

  // The cast to a reference throws std::bad_cast if another kind of store is provided, so a wrong
  // setup can't pass as a count of zero.
  static std::size_t OpenAtStore() {
    return dynamic_cast<SimulatedStore&>(Services::Get<Store>()).OpenTransactionCount();
  }

  // The answer comes through a callback, which has three frames to arrive. Without one the result
  // stays empty and equals no amount, not even 0.
  std::optional<std::int64_t> LifetimeCents() {
    std::optional<std::int64_t> cents;
    Services::Get<BackendClient>().GetPlayerProfile({this, [&](const GetPlayerProfileResult& result) {
                                                       cents = result.PlayerProfile.TotalValueToDateInUSD;
                                                     }});
    RunFrames(3);
    return cents;
  }

  std::vector<std::string> outcomes;
};

TEST_F(PurchaseTest, AConfirmedPurchaseIsAnsweredCreditedTrackedAndReportedOnce) {
  CreditAsTheyCome();
  StartServices();
  ZOZ::purchase.BuyProduct("coins2");
  ZOZ::purchase.BuyProduct("coins6");  // dropped: the manager is busy
  Wait(0.3);
  EXPECT_TRUE(Shows("$4.99"));
  EXPECT_TRUE(Shows("simulated and takes no money"));
  Tap("store-confirm");
  RunFrames(3);

  EXPECT_THAT(outcomes, ElementsAre("coins2"));
  EXPECT_EQ(GlobalsAccessor::Cash(), kCoins);
  EXPECT_FALSE(ZOZ::purchase.isBusy);
  EXPECT_EQ(OpenAtStore(), 0);
  EXPECT_EQ(FirebaseEventCreator::LocalLifetimeRevenue, 4.99);
  // The balance of 1000 in the first line shows that the purchase is tracked after the coins are
  // credited. The second line reports 70% of the price: 4.99 * 0.7 = 3.493.
  EXPECT_THAT(
      Journal(),
      ElementsAre(R"({"event":"Purchase","parameters":{"ID":"coins2","Revenue":4.99,"Coin_Balance":1000.0}})",
                  R"({"token":")" + std::string(AnalyticsHandlerAdjust::PURCHASE_COINS_PACK_2) +
                      R"(","parameters":{"os":"android"},"revenue":3.493,"currency":"USD"})"));

  LogIn();  // the sale has waited for a player to be logged in
  RunFrames(3);
  EXPECT_EQ(LifetimeCents(), 499);
}

TEST_F(PurchaseTest, CancellingByButtonOrBackKeyBuysNothing) {
  StartServices();
  // An unknown product throws at once and leaves no entry in `outcomes`, which holds just the two
  // cancellations at the end.
  EXPECT_THROW(ZOZ::purchase.BuyProduct("coins7"), std::invalid_argument);

  ZOZ::purchase.BuyProduct("coins1");
  Wait(0.3);
  Tap("store-cancel");
  RunFrames(1);

  ZOZ::purchase.BuyProduct("bucket1");
  Input::Push({InputEvent::Kind::Back});
  RunFrames(1);
  EXPECT_FALSE(Input::BackHeld()) << "the shop below would close too";
  RunFrames(1);

  EXPECT_THAT(outcomes, ElementsAre("UserCancelled", "UserCancelled"));
  EXPECT_FALSE(ZOZ::purchase.isBusy || ZOZ::purchase.IsPurchasePending());
  EXPECT_THAT(Buttons(), IsEmpty());
  EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(PurchaseTest, ACrashInAnyFrameAfterPayingLeavesTheCoinsCreditedOnce) {
  // The profile carries over from round to round, so the coins add up: 1000 after the crash in
  // frame 0, 4000 after the one in frame 3. A purchase lost or credited twice shifts the sum.
  for (int frames = 0; frames < 4; ++frames) {
    EarlierSession(
        [&] {
          CreditAsTheyCome();
          StartServices();
          Buy("coins1");
          RunFrames(frames);
        },
        Ending::Crash);
    // The second session ends in a crash too, so the credit it made must already be saved when the
    // next round begins. Its `outcomes` stay empty because a purchase finished after a restart
    // answers no request of that session.
    EarlierSession(
        [&] {
          CreditAsTheyCome();
          StartServices();
          EXPECT_EQ(GlobalsAccessor::Cash(), kCoins * (frames + 1)) << "after a crash in frame " << frames;
          EXPECT_EQ(OpenAtStore(), 0);
          EXPECT_THAT(outcomes, IsEmpty());
        },
        Ending::Crash);
  }
}

TEST_F(PurchaseTest, TheStoreIsNotToldUntilTheCreditIsSaved) {
  // Static, because the settings go on writing to it after Open has returned. It reads as empty,
  // and each write fails while `isFull` is set.
  static struct : SettingsFile {
    bool isFull = false;
    std::map<std::string, SettingValue> ReadAll() override { return {}; }
    void Write(const Changes&) override {
      if (isFull) throw std::runtime_error("the disk is full");
    }
  } disk;
  Boot();
  Settings::Open(disk);
  CreditAsTheyCome();
  StartServices();

  disk.isFull = true;
  Buy("coins1");
  Wait(3);
  // The player has the coins in memory, but the transaction stays open: if the game died now, the
  // store would have to deliver the purchase again.
  EXPECT_EQ(GlobalsAccessor::Cash(), kCoins);
  EXPECT_EQ(OpenAtStore(), 1);

  disk.isFull = false;
  Wait(2);
  EXPECT_EQ(OpenAtStore(), 0);
}

TEST_F(PurchaseTest, AnUncreditedPurchaseWaitsUnderItsOwnIdAndAnswersNoOtherRequest) {
  EarlierSession([&] {
    StartServices();
    Buy("bucket2");
    Wait(1);
  });
  StartServices();
  ZOZ::purchase.BuyProduct("coins1");
  // This delivery falls between the request for coins1 and its confirmation. It must not be taken
  // for the answer to that request, so `outcomes` is still empty below.
  Services::Get<Store>().RestoreTransactions([](bool) {});  // delivers the bucket again, during the request
  Wait(0.3);
  EXPECT_THAT(outcomes, IsEmpty());
  Tap("store-confirm");
  RunFrames(3);

  EXPECT_THAT(outcomes, ElementsAre("coins1"));
  EXPECT_EQ(OpenAtStore(), 2);
  // Each call hands out the oldest purchase and removes it, and an empty id marks the end of the
  // queue. Only then, within two frames, are both transactions closed at the store.
  for (const char* expected : {"bucket2", "coins1", ""})
    EXPECT_EQ(ZOZ::purchase.GetPendingPurchase(), expected);
  RunFrames(2);
  EXPECT_EQ(OpenAtStore(), 0);
  // The bucket was delivered in both sessions, yet its revenue may be reported just once.
  EXPECT_THAT(Journal(), testing::Contains(HasSubstr(R"("ID":"bucket2","Revenue":14.99)")).Times(1));
}

TEST_F(PurchaseTest, TheShopAndTheStoreAgreeOnEveryPrice) {
  StartServices();
  for (const std::string_view id : PurchaseHandlerStore::kProductIDs) {
    if (id == PurchaseHandlerStore::LiveOps_1_99) continue;  // listed at the store, but never offered
    EXPECT_DOUBLE_EQ(ZOZ::purchase.GetPurchaseProduct(id).priceDecimal, ShopItemData::GetProductPrice(id))
        << id;
  }
  EXPECT_EQ(ShopItemData::GetPriceString(ShopItemType::GoldenBucket), "$2.99");
  EXPECT_EQ(ShopItemData::GetBonusPercentString(ShopItemType::Coins6), "650");
  EXPECT_EQ(ShopItemData::GetItemTypeFromStoreID("bucket3"), ShopItemType::GoldenBucket);
  // An id that the shop doesn't know falls back to the first coin pack instead of failing.
  EXPECT_EQ(ShopItemData::GetItemTypeFromStoreID("unheard-of"), ShopItemType::Coins1);
}

TEST_F(PurchaseTest, EachDeviceGetsItsPlatformsHandlers) {
  struct Case {
    DevicePlatform device;
    std::string storePrefix;
    std::string attribution;
    bool isAndroidPlayer;
    bool restores;
  };
  // FireOS counts as an Android player but has its own store prefix and attribution name. The
  // editor uses the iOS prefix, yet it names no system in its attribution and can't restore
  // purchases.
  for (const Case& each :
       {Case{DevicePlatform::Android, "android", R"({"os":"android","deleteUser":"false"})", true, false},
        Case{DevicePlatform::FireOS, "fireos", R"({"os":"amazon","deleteUser":"false"})", true, false},
        Case{DevicePlatform::IOS, "ios", R"({"os":"ios","deleteUser":"false"})", false, true},
        Case{DevicePlatform::Editor, "ios", R"({"deleteUser":"false"})", false, false}}) {
    SCOPED_TRACE(each.attribution);
    options.device = each.device;
    EarlierSession([&] {
      CreditAsTheyCome();
      StartServices();
      EXPECT_EQ(Services::Get<Store>().Products().at(0).definition.storeSpecificId,
                Config::Get("store.productPrefix." + each.storePrefix) + "coins1");
      Buy("coins1");
      RunFrames(3);
      EXPECT_EQ(FirebaseEventCreator::LocalLifetimeRevenue > 0, each.isAndroidPlayer);

      ZOZ::purchase.RestorePurchases();
      // Read before any frame has run, since a restore is over within the next two.
      EXPECT_EQ(ZOZ::purchase.isRestoring, each.restores);
      RunFrames(2);
      EXPECT_FALSE(ZOZ::purchase.isBusy);

      ZOZ::analytics.TrackEvent("abc123", 5);
      EXPECT_EQ(Journal().back(), R"({"token":"abc123","parameters":)" + each.attribution + "}");

      ZOZ::notifications.ScheduleNotification("Title", "Text", 7, 1);
      Away(2);
      EXPECT_EQ(GetDevice().shownNotifications.size(), each.isAndroidPlayer ? 1 : 0);
    });
  }
}

}  // namespace
