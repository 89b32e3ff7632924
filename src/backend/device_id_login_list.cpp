/*
 * Turns the device list into a JSON object with a "deviceIDs" array and back.
 */
#include "backend/device_id_login_list.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

std::optional<DeviceIDLoginList> DeviceIDLoginList::FromJson(std::string_view text) {
  try {
    DeviceIDLoginList list;
    // A missing array gives an empty list and a missing member an empty string, but malformed text
    // or a member that is no string throws and voids the whole list.
    for (const Json& entry : Json::parse(text).value("deviceIDs", Json::array())) {
      list.deviceIDs.push_back({entry.value("deviceID", ""), entry.value("loginDateTime", "")});
    }
    return list;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

std::string DeviceIDLoginList::ToJson() const {
  Json entries = Json::array();
  for (const auto& [deviceID, loginDateTime] : deviceIDs) {
    entries.push_back({{"deviceID", deviceID}, {"loginDateTime", loginDateTime}});
  }
  return Json{{"deviceIDs", entries}}.dump();
}
