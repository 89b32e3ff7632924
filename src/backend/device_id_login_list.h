#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DeviceIDLoginValueObject {
  std::string deviceID;
  std::string loginDateTime;  ///< Of the device's last download.
};

/// Every device that has used the account.
struct DeviceIDLoginList {
  std::vector<DeviceIDLoginValueObject> deviceIDs;

  /// Nothing for a text that is not such a list.
  static std::optional<DeviceIDLoginList> FromJson(std::string_view text);
  std::string ToJson() const;
};
