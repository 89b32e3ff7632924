#pragma once

#include "platform/component.h"

/// Waits for the internet and then for the server's time, at its start and after each return to the app.
class LoginCheck : public Component {
 public:
  bool IsWaiting() const { return check.IsRunning(); }

 private:
  void OnStart() override;
  void OnFocus(bool hasFocus) override;
  static Routine WaitForServer();

  RoutineHandle check;
};
