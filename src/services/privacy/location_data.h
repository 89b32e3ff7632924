#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Language {
  std::string code, name, native;
};

struct Location {
  int geoname_id = 0;
  std::string capital;
  std::vector<Language> languages;
  std::string country_flag, country_flag_emoji, country_flag_emoji_unicode, calling_code;
  bool is_eu = false;
};

/// The location lookup's answer. Fields are named as on the wire; one that is missing or null stays empty.
struct LocationData {
  std::string ip, type;
  std::string continent_code, continent_name, country_code, country_name, region_code, region_name, city, zip;
  double latitude = 0;
  double longitude = 0;
  Location location;

  /// Nothing unless it names a continent and a country: an error answer must not read as "outside the EU".
  static std::optional<LocationData> Parse(std::string_view json);
};
