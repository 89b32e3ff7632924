#pragma once

#include <memory>

#include "platform/device.h"
#include "platform/services.h"

/// The device whose clock and zone the readers consult, as the game without a window has it. Once a process.
inline void ProvideSimulatedDevice() {
  static const bool provided = [] {
    Services::Provide<Device>(std::make_unique<SimulatedDevice>());
    return true;
  }();
  static_cast<void>(provided);
}
