#pragma once

#include "platform/component.h"

/// Gives the ad network the device's advertising id, and tells it when the app is away.
class IronSourceHelper : public Component {
 private:
  void OnStart() override;
  void OnPause(bool isPaused) override;
};
