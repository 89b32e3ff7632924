/*
 * Starts store purchases and turns the finished ones into coins. Buy and BuyPack hand a product to
 * the store, and OnUpdate watches for pending purchases and runs CreditOldest for one at a time.
 * That routine rewards by product: a live-ops pack, the golden bucket or an ordinary shop item.
 * `seller` remembers who started the purchase until it is credited or fails, and goes back to Shop
 * after either.
 */
#include "lobby/shop/purchase_flow.h"

#include <cmath>
#include <optional>

#include "backend/playfab_data_sync.h"
#include "foundation/lerp_helper.h"
#include "foundation/qb_network.h"
#include "foundation/qb_player_prefs.h"
#include "lobby/bucket/bucket_handler.h"
#include "lobby/got_coins_overlay.h"
#include "lobby/loader.h"
#include "lobby/offers/live_ops_pack_data.h"
#include "services/zoz.h"

using Quillbrook::Utils::QBPlayerPrefs;

namespace {

/// The text of the pack last sent to the store. A product's id does not tell its bonus.
constexpr std::string_view kOrderedPackKey = "ORDERED_LIVE_OPS_PACK";
constexpr int kOfferUnlockFrames = 3;

LiveOpsPack PackBoughtAs(const std::string& productId) {
  // The pack saved at ordering comes first, then the current offer, which may have changed since.
  // If neither has this product id, a pack with nothing but the id is returned.
  for (const std::string& text :
       {QBPlayerPrefs::GetString(kOrderedPackKey), LiveOpsPackData::CurrentLiveOpsPack()}) {
    if (const auto pack = LiveOpsPack::Parse(text); pack && pack->packID == productId) return *pack;
  }
  return {productId};
}

}  // namespace

bool PurchaseFlow::IsStoreReady() { return ZOZ::purchase.isReady; }

bool PurchaseFlow::CanBuy() { return IsStoreReady() && QBNetwork::InternetReachable; }

void PurchaseFlow::Buy(const std::string& productId) { ZOZ::purchase.BuyProduct(productId); }

void PurchaseFlow::BuyPack(const std::string& packText, Seller soldBy) {
  // While the store is busy, the saved pack and the seller belong to the purchase under way, and
  // overwriting them would credit that one wrongly.
  if (!ZOZ::purchase.isBusy) {
    QBPlayerPrefs::SetString(kOrderedPackKey, packText);
    seller = soldBy;
  }
  // The text has to parse, since value() throws on an empty result.
  Buy(LiveOpsPack::Parse(packText).value().packID);
}

void PurchaseFlow::OnEnable() {
  const auto end = [] {
    // Without this, a later shop purchase would be credited as a special offer after one that
    // failed or was deferred.
    seller = Seller::Shop;
    OnEnded.Invoke();
  };
  ListenWhileEnabled(ZOZ::purchase.OnProductPurchasedFailedEvent, end);
  ListenWhileEnabled(ZOZ::purchase.OnPurchaseDeferredEvent, end);
  ListenWhileEnabled(ZOZ::purchase.OnInitialisedFailedEvent, end);
}

void PurchaseFlow::OnUpdate() {
  // Purchases wait while another is being credited, a scene loads or the coin overlay is up. They
  // stay pending meanwhile, and this is asked again on each update.
  const bool hasToWait = crediting.IsRunning() || Loader::isLoading || GotCoinsOverlay::IsActive();
  if (ZOZ::purchase.IsPurchasePending() && !hasToWait) crediting = StartRoutine(CreditOldest());
}

Routine PurchaseFlow::CreditOldest() {
  const bool isOffer = seller == Seller::SpecialOffer;
  if (isOffer) co_await LerpHelper::WaitFrames(kOfferUnlockFrames);
  // The offer's coins come a moment after the store's answer, which reports the balance without them.
  const std::string productId =
      ZOZ::purchase.GetPendingPurchase(isOffer ? std::optional(GlobalsAccessor::Cash()) : std::nullopt);
  // Nothing was handed over, so the seller is kept and OnUpdate may start the routine again.
  if (productId.empty()) co_return;

  // Has to run before the seller is reset, because RewardPack reads it.
  RewardPurchase(productId);
  seller = Seller::Shop;
  GlobalsAccessor::SetPermaRemoveAdsActive(true);
  PlayFabDataSync::UploadPlayerPrefKeys(true);
  OnEnded.Invoke();
  OnCredited.Invoke(ShopItemData::GetItemTypeFromStoreID(productId));
}

void PurchaseFlow::RewardPurchase(const std::string& productId) {
  const ShopItemType type = ShopItemData::GetItemTypeFromStoreID(productId);
  // The prefix decides before the item type is looked at.
  if (productId.starts_with("liveops_")) {
    RewardPack(productId);
  } else if (type == ShopItemType::GoldenBucket) {
    GotCoinsOverlay::Grant(BucketHandler::BucketCoinValue(), CashEarnedType::IAPs);
    BucketHandler::BucketPurchased();
  } else {
    GotCoinsOverlay::Grant(ShopItemData::GetFinalCoinReward(type), CashEarnedType::IAPs);
  }
}

void PurchaseFlow::RewardPack(const std::string& productId) {
  const LiveOpsPack pack = PackBoughtAs(productId);
  const double wholeCoins = std::trunc(pack.RewardCoins());
  // The overlay is always there to land the coins: it comes in the same set of popups as this component.
  GlobalsAccessor::PrepareForGotCoinTicking();
  // A pack worth 1234.5 coins adds 1234.5 when the shop sold it and 1234 for other sellers. The
  // overlay shows 1234 in both cases.
  GlobalsAccessor::AddCashWithEvent(seller == Seller::Shop ? pack.RewardCoins() : wholeCoins,
                                    CashEarnedType::IAPs);
  GotCoinsOverlay::Show(wholeCoins, GotCoinsOverlay::AmountToLiveOpsTypeConvert(wholeCoins));
  // An offer that has replaced the bought one is not itself replaced.
  if (pack == LiveOpsPackData::Pack()) LiveOpsPackData::GetNextOffer();
}
