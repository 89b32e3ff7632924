#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/component.h"

/// What the game needs of the location lookup's answer.
struct LocationData {
  std::string continent_code;
  std::string country_code;
  bool is_eu = false;

  /// Nothing unless it names a continent and a country: an error answer must not read as "outside the EU".
  static std::optional<LocationData> Parse(std::string_view json);
};

/// Looks up where the player is, until that has worked once, and then has the consent applied.
class UserLocationHandler : public Component {
 private:
  void OnStart() override;
  Routine Locate();
  void RequestLocationData();
  static void RequestFinished(const std::optional<LocationData>& locationData);
};
