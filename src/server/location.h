#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The country of the machine's locale, such as "DE" for "de_DE.UTF-8"; "US" when the locale names none.
std::string LocaleCountry();

/// The continent's code for an ISO 3166 country code, or nothing when that is no country's.
std::optional<std::string_view> ContinentOf(std::string_view country);

bool IsInEuropeanUnion(std::string_view country);

}  // namespace server
