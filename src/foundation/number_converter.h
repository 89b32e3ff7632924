#pragma once

#include <string>

/// Coins as the screens show them: as money, at 100 coins to the dollar, or as coins with their icon.
namespace NumberConverter {

/// The short form with monospaced digits: 50c, $1,500, $2.500M.
std::string FromCentValueToString(double cents, bool hideDetailed = false);

/// The full form: $1,234.50. With `shortend`, whole dollars have no decimals.
std::string ShowTotalCurrency(double cents, bool shortend = false);

/// The whole coins, grouped, and the coin icon.
std::string NumberToCoinString(double coins, bool strikeThrough = false);

}  // namespace NumberConverter
