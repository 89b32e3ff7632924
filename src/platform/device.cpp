/*
 * Reads the simulated clock as `epoch` plus unscaled frame time, so `timeScale` never affects it.
 */
#include "platform/device.h"

#include "platform/frame_clock.h"

DateTime SimulatedDevice::UtcNow() const { return epoch.AddSeconds(FrameClock::RealTime()); }
