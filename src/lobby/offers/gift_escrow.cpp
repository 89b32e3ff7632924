/*
 * Follows a gift through two preferences: one holds the amount until the player claims it, the
 * other until the backend reports the deletion. Take fills both, and each is cleared separately,
 * so claim and deletion may finish in either order. NewGiftIn uses the second to tell a leftover
 * on the backend from a new gift.
 */
#include "lobby/offers/gift_escrow.h"

#include <charconv>

#include "foundation/qb_player_prefs.h"
#include "lobby/offers/grab_playfab_event.h"

using Quillbrook::Utils::QBPlayerPrefs;

namespace {

constexpr std::string_view kUnclaimedKey = "UNCLAIMED_COIN_GIFT";
constexpr std::string_view kUndeletedKey = "UNDELETED_COIN_GIFT";

int deletions = 0;

std::optional<std::int64_t> ParseGift(std::string_view text) {
  std::int64_t coins = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), coins);
  // The whole text must be one positive number: "500" passes, while "500x", "0" and "-5" yield
  // nothing.
  if (error != std::errc{} || end != text.end() || coins <= 0) return std::nullopt;
  return coins;
}

void DeleteOnBackend() {
  GrabPlayfabEvent::DeleteGrabEventFreeCoins([] {
    ++deletions;
    QBPlayerPrefs::SetString(kUndeletedKey, "");
  });
}

}  // namespace

void GiftEscrow::Take(std::int64_t coins) {
  // Both records are written before the deletion is requested, so the gift is held here by the
  // time the backend drops it.
  for (std::string_view key : {kUnclaimedKey, kUndeletedKey})
    QBPlayerPrefs::SetString(key, std::to_string(coins));
  DeleteOnBackend();
}

std::optional<std::int64_t> GiftEscrow::Unclaimed() {
  return ParseGift(QBPlayerPrefs::GetString(kUnclaimedKey));
}

void GiftEscrow::MarkClaimed() { QBPlayerPrefs::SetString(kUnclaimedKey, ""); }

int GiftEscrow::Deletions() { return deletions; }

std::optional<std::int64_t> GiftEscrow::NewGiftIn(std::string_view value) {
  const std::optional<std::int64_t> gift = ParseGift(value);
  const std::optional<std::int64_t> taken = ParseGift(QBPlayerPrefs::GetString(kUndeletedKey));
  if (!taken) return gift;
  if (gift == taken) {
    DeleteOnBackend();
    return std::nullopt;
  }
  // A value that differs from the record means the old gift is gone from the backend, so the
  // record is dropped: with 500 recorded, a read of 700 returns 700.
  QBPlayerPrefs::SetString(kUndeletedKey, "");
  return gift;
}
