#pragma once

#include <map>
#include <set>

#include "foundation/globals_accessor.h"
#include "platform/backend_records.h"
#include "support/game_test.h"

/// What the tests of accounts do as a player, on any backend.
class AccountTest : public GameTest {
 protected:
  /// Starts as a player who has been here before, and waits for the lobby.
  void StartAgain();
  static void Win(double coins) { GlobalsAccessor::AddCashWithEvent(coins, CashEarnedType::None); }
  void PressInSettings(std::string_view button);
  void PressFacebook() { PressInSettings("facebook-login"); }
  /// Fills in the simulated sign-in dialogue.
  void SignInAs(const std::string& name, const std::string& phrase = "purple elephants juggle");
  void DeleteAccount();

  /// The user data, as the backend holds it now.
  GetUserDataResult Cloud();
  /// A key of the cloud's save; empty when there is none.
  std::string InCloud(std::string_view key);

  void UseProfile(const std::string& name) { options.profile.replace_filename(name); }
  void LoseSettingsFile() const;
};

/// On the embedded backend, with a line between the two that the test can watch and cut.
class EmbeddedAccountTest : public AccountTest {
 protected:
  /// Boots. All profiles of the test share the backend.
  void Connect();
  /// Boots into the lobby, and signs in with Facebook as `name`.
  void SignInWithFacebookFromTheLobby(const std::string& name) {
    Connect();
    StartInLobby();
    PressFacebook();
    SignInAs(name);
    WaitForButton("facebook-logout");
  }
  /// Writes the cloud save as another device would: the present one with that balance, saved at that time.
  void SaveElsewhere(const std::string& cash, DateTime time);

  /// The requests so far, by the name of the call or of the cloud function.
  std::map<std::string, int> sent;
  /// Calls that don't reach the backend, and calls whose answer does not come back.
  std::set<std::string> unreachable;
  std::set<std::string> unanswered;
  /// Calls that are answered with success, and not carried out.
  std::set<std::string> feigned;
};
