#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "driver/driver.h"

/// A restless player: taps, holds and drags what the screen offers, presses back, leaves the app for a
/// while, and loses and finds the network, all by the throw of one seeded die.
class RandomPlayer {
 public:
  RandomPlayer(Driver& driver, std::uint64_t seed) : driver(driver), die(seed) {}

  /// One gesture and a short pause after it.
  void Step();
  /// Presses back, close, stop or home, at most `mostPresses` times, until the lobby is in front. Returns
  /// whether it got there. Leaves the network on.
  bool FindTheWayOut(int mostPresses);

  /// The last things done, and where, for a report.
  std::string Trail() const;
  /// All that was done, step by step, with the scene and the balance after it: the same for the same seed.
  const std::vector<std::string>& Story() const { return story; }
  /// The simulated seconds spent away from the app.
  double SecondsAway() const { return secondsAway; }

 private:
  void Note(std::string what);
  void Gesture();
  double Uniform(double low, double high) { return std::uniform_real_distribution<>(low, high)(die); }
  /// Spread evenly over the orders of magnitude between them.
  double Spread(double low, double high);

  Driver& driver;
  std::mt19937_64 die;
  std::deque<std::string> trail;
  std::vector<std::string> story;
  double secondsAway = 0;
};
