#pragma once

#include <string>

#include "platform/component.h"

class LoginHandler;
class Text;

/// Runs the start: stores the player's state anew, encrypted, signs in, and goes on to the lobby.
class Startscene : public Component {
 public:
  LoginHandler* startscenePlayfabLogin = nullptr;
  Text* playfabIDText = nullptr;  ///< Optional.

  static void OnContactUsPressed();

 private:
  void OnEnable() override;
  void OnStart() override;
  static void InitAdjust();
  void OnUserLoggedIn();
  void ShowVersion(const std::string& idLine) const;
  Routine LoginWithDelay();
  static Routine StartLoad();

  bool leaving = false;
};
