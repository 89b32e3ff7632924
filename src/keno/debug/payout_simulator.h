#pragma once

#include "platform/routine.h"

/// While `BaseGame::simulatorEnabled` is set, Davezavor Evu plays run after run and logs what they return.
namespace PayoutSimulator {

/// Starts the count of a run's wins, and gives its rounds.
int BeginRun();
/// An auto-play has ended without being stopped.
void OnAutoPlayEnded();
/// A wait that is only for show, and which the simulator skips.
Seconds Pause(float seconds);

}  // namespace PayoutSimulator
