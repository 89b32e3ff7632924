#include "lobby/stamps/stamp_with_coin_label.h"

#include <algorithm>
#include <array>

#include "foundation/number_format.h"
#include "lobby/stamps/stamp_data.h"
#include "platform/scene_object.h"
#include "platform/text.h"

namespace {

constexpr std::array numberSymbol{"", "k", "m", "b", "t", "Qa", "Qi", "Sx", "Sp", " Oc"};

}  // namespace

void StampWithCoinLabel::SetActive() {
  const std::vector<double> stamps = StampData::StampCoinsList();
  if (id >= std::ssize(stamps)) return SetInactive();  // a cloud save has replaced the card meanwhile
  stampMark->SetActive(true);
  coinLabel->SetText(stamps[id] == 0 ? "FREE" : FormatCoinAmount(stamps[id]) + "<sprite=0>");
}

void StampWithCoinLabel::SetInactive() { stampMark->SetActive(false); }

std::string StampWithCoinLabel::FormatCoinAmount(double value) {
  std::string text = NumberFormat::Grouped(static_cast<float>(value));
  if (text.size() < 5) return text;
  // Counted in the rounded text, since a fraction's digits say nothing about the size.
  const auto thousands = std::min<std::size_t>(std::ranges::count(text, ','), numberSymbol.size() - 1);
  text.resize(text[3] == ',' ? 3 : 4);
  std::ranges::replace(text, ',', '.');
  return text + numberSymbol[thousands];
}
