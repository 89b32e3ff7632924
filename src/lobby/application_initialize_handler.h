#pragma once

#include "platform/component.h"

/// After every sign-in, return to the app and return to the lobby, decides between the daily bonus wheel and
/// the server's gifts and offers. The first one stays for the process; a later one only asks it to decide.
class ApplicationInitializeHandler : public Component {
 public:
  static inline Ref<ApplicationInitializeHandler> instance;
  static inline Event<> OnRemoteActivateGrabEvents;

  /// `secondsAway` is -1 when the request does not come from a return to the app.
  void ApplicationFocus(double secondsAway);
  static void StartGrabEventHandler() { OnRemoteActivateGrabEvents.Invoke(); }

 private:
  void OnEnable() override;
  void OnStart() override;
  void ServerTimeReceived() const;
  bool IsWheelDue() const;

  double offlineTime = -1;
};
