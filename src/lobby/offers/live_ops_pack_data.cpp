/*
 * Turns an offer's text into a checked pack with its price and coins, and keeps the current text
 * and start time in the player preferences. The accessors parse the stored text anew at each call,
 * so a replaced text counts at once. When the next offer arrives, only the text is replaced; the
 * start time stays, and the countdown runs on.
 */
#include "lobby/offers/live_ops_pack_data.h"

#include <cmath>

#include "backend/azure_adapter_player.h"
#include "backend/playfab_data_sync.h"
#include "foundation/date_parser.h"
#include "foundation/player_pref_keys.h"
#include "foundation/qb_player_prefs.h"
#include "foundation/qb_serialize.h"
#include "foundation/qb_time.h"
#include "lobby/offers/grab_event_handler.h"
#include "lobby/shop/shop_item_data.h"
#include "lobby/stamps/ui_stamp_popup.h"

using Quillbrook::Utils::QBPlayerPrefs;

namespace {

constexpr float kCoinsPerDollar = 15'000;

bool IsLiveOpsProduct(std::string_view productId) {
  return ShopItemData::IsLiveOps(ShopItemData::GetItemTypeFromStoreID(productId));
}

}  // namespace

std::optional<LiveOpsPack> LiveOpsPack::Parse(std::string_view text) {
  const std::vector<std::string> fields = QBSerialize::DeserializeToFields(text, ';');
  if (fields.size() < 3 || !IsLiveOpsProduct(fields[0])) return std::nullopt;
  const auto bonus = NumberFormat::TryParse<float>(fields[1]);
  const auto id = NumberFormat::TryParse<int>(fields[2]);
  const auto duration = fields.size() > 3 ? NumberFormat::TryParse<int>(fields[3]) : LiveOpsPack{}.duration;
  if (!bonus || *bonus < 0 || !id || !duration) return std::nullopt;
  const LiveOpsPack pack{fields[0], *bonus, *id, *duration};
  // A NaN bonus would pass the test for negative values, and a huge one can overflow the sum, so
  // the finished reward is checked as well.
  return std::isfinite(pack.RewardCoins()) ? std::optional(pack) : std::nullopt;
}

float LiveOpsPack::Price() const {
  const std::vector<std::string> parts = QBSerialize::DeserializeToFields(packID, '_');
  // Joins the last two parts as cents: "liveops_4_99" gives "499", then 4.99. An id with fewer
  // than three parts costs 0.
  return parts.size() < 3 ? 0 : NumberFormat::TryParse<float>(parts[1] + parts[2]).value_or(0) / 100;
}

// Rounds to whole dollars, so 4.99 counts as 5 and BaseCoins gives 75,000.
int LiveOpsPack::PricePoint() const { return static_cast<int>(NumberFormat::RoundHalfToEven(Price())); }

float LiveOpsPack::BaseCoins() const { return static_cast<float>(PricePoint()) * kCoinsPerDollar; }

std::string LiveOpsPackData::CurrentLiveOpsPack() {
  return QBPlayerPrefs::GetString(PlayerPrefKeys::CURRENT_LIVE_OPS_PACK);
}

void LiveOpsPackData::SetCurrentLiveOpsPack(std::string_view text) {
  QBPlayerPrefs::SetString(PlayerPrefKeys::CURRENT_LIVE_OPS_PACK, text);
}

DateTime LiveOpsPackData::CurrentPackStartTime() {
  return DateParser::TryParse(QBPlayerPrefs::GetString(PlayerPrefKeys::LIVE_OPS_PACK_START_DATE))
      .value_or(DateTime::MinValue());
}

void LiveOpsPackData::SetCurrentPackStartTime(DateTime value) {
  QBPlayerPrefs::SetString(PlayerPrefKeys::LIVE_OPS_PACK_START_DATE, QBTime::Serialize(value));
  PlayFabDataSync::UploadPlayerPrefKeys(true);
}

int LiveOpsPackData::RemainingSecond() {
  return QBTime::GetRemainingSeconds(QBTime::Now(), CurrentPackStartTime(), durationLiveOpsPack);
}

std::string LiveOpsPackData::RemainingTimeText() {
  return QBTime::FormatTimeForTimer(RemainingSecond(), TimerFormat::HoursMinutesSeconds_Alphabetical);
}

bool LiveOpsPackData::PackIsActive() {
  return LiveOpsPack::Parse(CurrentLiveOpsPack()) && RemainingSecond() > 0;
}

int LiveOpsPackData::PricePointToIndex(int pricePoint) {
  // Each bound belongs to the higher picture: 14 gives 0, 15 gives 1, 30 gives 2 and 70 gives 3.
  return pricePoint >= 70 ? 3 : pricePoint >= 30 ? 2 : pricePoint >= 15 ? 1 : 0;
}

void LiveOpsPackData::GetNextOffer() {
  AzureAdapterPlayer::GetNextLiveOpsOffer(ID(), [](const std::string& result) {
    // Duration() still reads the old pack here, so the text must be built before
    // SetCurrentLiveOpsPack replaces it.
    const std::string packText = result + ";" + std::to_string(Duration());
    Log::Info("NEW LIVE OPS PACK = " + packText);
    SetCurrentLiveOpsPack(packText);
    PlayFabDataSync::UploadPlayerPrefKeys(true);
    EventExtension::AddSingleCallListener(UIStampPopup::OnClosed, [] {
      OnNewPackReceived.Invoke();
      GrabEventHandler::ShowNextOffer();
    });
  });
}
