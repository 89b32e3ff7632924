/*
 * Records sales per player and derives from them the lifetime total, the spending segment and the
 * next offer. ReportSale adds the rows that the other functions read. Nothing derived is stored,
 * so each answer follows from the sales table as it stands.
 */
#include "server/sales.h"

#include <algorithm>

#include <fmt/format.h>

namespace server {
namespace {

constexpr int kHighestPriceCents = 100'000;

struct Segment {
  const char* name;
  int64_t fromCents;
};

// Highest first, since the search takes the first threshold that is reached: 8,000 cents gives
// Whale. The 0 at the end ensures a match for a player without sales.
constexpr Segment kSegments[] = {
    {"MegaWhale", 100'000}, {"SuperWhale", 25'000}, {"Whale", 7'500},
    {"SuperMinnow", 2'000}, {"Minnow", 1},          {"NonSpender", 0},
};

constexpr std::string_view kOfferLadder[] = {
    "liveops_0_99",  "liveops_4_99",  "liveops_9_99",  "liveops_14_99", "liveops_19_99",
    "liveops_24_99", "liveops_29_99", "liveops_39_99", "liveops_49_99", "liveops_59_99",
    "liveops_69_99", "liveops_79_99", "liveops_89_99", "liveops_99_99",
};
constexpr int kLowestBonusPercent = 50;
constexpr int kBonusPercentPerStep = 10;

}  // namespace

int64_t LifetimeCents(Database& db, const std::string& player) {
  // TOTAL gives 0 for no rows, where SUM would give null.
  return db.Value<int64_t>("SELECT TOTAL(cents) FROM sales WHERE player = ?", player).value();
}

JsonText ReportSale(const Call& call) {
  call.db.Execute("INSERT OR IGNORE INTO sales VALUES(?, ?, ?, ?)", call.player,
                  call.fields.Text("TransactionId"), call.fields.Text("ProductId"),
                  call.fields.Int("PriceInCents", 0, kHighestPriceCents));
  // Counted after the insert, so a repeated report still passes at the limit: being ignored, it
  // adds no row.
  Require(call.db.Int("SELECT COUNT(*) FROM sales WHERE player = ?", call.player) <= limits::kSalesPerPlayer,
          "Too many sales", PlayFabErrorCode::DataLengthExceeded);
  return EmptyResult();
}

JsonText GetPurchaseSegment(const Call& call) {
  const int64_t cents = LifetimeCents(call.db, call.player);
  return Json{
      {"segment", std::ranges::find_if(kSegments, [&](Segment s) { return cents >= s.fromCents; })->name}};
}

JsonText GetNextLiveOpsOffer(const Call& call) {
  const int oldId = call.fields.Int("oldOfferID");
  // Starts again at 1, as adding to the highest int would overflow.
  const int newId = oldId == std::numeric_limits<int>::max() ? 1 : oldId + 1;
  const auto lastBought = call.db.Value<std::string>(
      "SELECT product FROM sales WHERE player = ? AND product GLOB 'liveops_*' ORDER BY rowid DESC LIMIT 1",
      call.player);

  const size_t bought = std::ranges::find(kOfferLadder, lastBought.value_or("")) - std::begin(kOfferLadder);
  const size_t steps = std::size(kOfferLadder);
  // A product that is not on the ladder leaves bought == steps and leads to the first pack; the
  // last pack repeats. After liveops_9_99, at index 2, step is 3: liveops_14_99 with 50 + 10 * 3 =
  // 80 percent.
  const size_t step = bought == steps ? 0 : std::min(bought + 1, steps - 1);
  return Json(
      fmt::format("{};{};{}", kOfferLadder[step], kLowestBonusPercent + kBonusPercentPerStep * step, newId));
}

}  // namespace server
