/*
 * Formats coin amounts by scaling them to dollars where needed and leaving the digits to the two
 * number formatters.
 */
#include "foundation/number_converter.h"

#include <cmath>

#include "foundation/large_number_converter.h"
#include "foundation/number_format.h"

namespace NumberConverter {
namespace {

constexpr double kCentsPerDollar = 100;

}  // namespace

std::string FromCentValueToString(double cents, bool hideDetailed) {
  // Negative amounts also take this branch and stay in cents.
  if (cents < kCentsPerDollar) return LargeNumberConverter::GetValueAndName(cents, hideDetailed) + "c";
  return "$" + LargeNumberConverter::GetValueAndName(cents / kCentsPerDollar, hideDetailed);
}

std::string ShowTotalCurrency(double cents, bool shortend) {
  const double dollars = cents / kCentsPerDollar;
  // With `shortend`, 500 gives $5 but 550 gives $5.50.
  return NumberFormat::Currency(dollars, shortend && dollars == std::trunc(dollars) ? 0 : 2);
}

std::string NumberToCoinString(double coins, bool strikeThrough) {
  // Truncated first, since 99.9 would otherwise round up to 100 coins.
  const std::string digits = NumberFormat::Grouped(std::trunc(coins));
  return (strikeThrough ? "<s>" + digits + "</s>" : digits) + "<sprite=0>";
}

}  // namespace NumberConverter
