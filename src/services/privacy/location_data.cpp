/*
 * Turns the JSON answer of the location lookup into a LocationData, or into nothing if it cannot
 * be used.
 */
#include "services/privacy/location_data.h"

#include <nlohmann/json.hpp>

// The names listed are both the fields and the JSON keys, so renaming a field breaks its mapping.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Language, code, name, native)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Location, geoname_id, capital, languages, country_flag,
                                                country_flag_emoji, country_flag_emoji_unicode, calling_code,
                                                is_eu)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocationData, ip, type, continent_code, continent_name,
                                                country_code, country_name, region_code, region_name, city,
                                                zip, latitude, longitude, location)

std::optional<LocationData> LocationData::Parse(std::string_view json) try {
  // A null would make the conversion to a string or number throw, so nulls are removed during
  // parsing and then count as missing keys.
  const auto dropNulls = [](int, nlohmann::json::parse_event_t, const nlohmann::json& value) {
    return !value.is_null();
  };
  auto data = nlohmann::json::parse(json, dropNulls).get<LocationData>();
  if (data.continent_code.empty() || data.country_code.empty()) return std::nullopt;
  return data;
} catch (const nlohmann::json::exception&) {
  // Malformed JSON and a value of the wrong type, such as text for the latitude, both end here.
  return std::nullopt;
}
