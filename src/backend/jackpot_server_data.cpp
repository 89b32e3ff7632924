/*
 * Overwrites the three jackpot minimums from a JSON record. Malformed text is parsed without an
 * exception and contains no key, so all three become 0.
 */
#include "backend/jackpot_server_data.h"

#include <nlohmann/json.hpp>

void JackpotServerData::Load(std::string_view json) {
  const nlohmann::json record = nlohmann::json::parse(json, nullptr, false);
  const auto read = [&](const char* key) {
    return record.contains(key) && record.at(key).is_number() ? record.at(key).get<double>() : 0;
  };
  MinorMinValue = read("minorJackpotMinValue");
  MajorMinValue = read("majorJackpotMinValue");
  GrandMinValue = read("grandJackpotMinValue");
}
