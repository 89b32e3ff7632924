#pragma once

#include "lobby/got_coins_overlay.h"
#include "support/game_test.h"

/// Plays the screens that sell or give coins.
class SellingTest : public GameTest {
 protected:
  static constexpr double kWelcome = 10'000;

  static double Cash() { return GlobalsAccessor::Cash(); }

  /// Starts on a profile that has been played before.
  void Return();
  void TapWhenShown(std::string_view button, Here here = Here::current());
  void Buy(std::string_view button, Here here = Here::current());
  /// Sees the reward overlay through, and gives the animation that it played.
  CoinAnimType Collect(Here here = Here::current());
  /// Waits for the stamp card to finish, and closes it.
  void CloseStampCard(Here here = Here::current());

  /// Leaves a value in the player's user data, and has the game look for it.
  void Send(const std::string& key, const std::string& value);
  void ComeBack();
  std::string OnBackend(const std::string& key);
  double UploadedCash();
};
