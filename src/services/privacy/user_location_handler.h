#pragma once

#include <optional>

#include "platform/component.h"
#include "services/privacy/location_data.h"

/// Looks up where the player is, until that has worked once, and then has the consent applied.
class UserLocationHandler : public Component {
 private:
  void OnStart() override;
  Routine Locate();
  void RequestLocationData();
  static void RequestFinished(const std::optional<LocationData>& locationData);
};
