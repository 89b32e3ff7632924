#pragma once

#include "foundation/events.h"
#include "platform/component.h"

/// Looks once a second whether the device has a network path, for the whole process. It sends no traffic.
class QBNetwork : public Component {
 public:
  static inline bool InternetReachable = false;
  /// Raised with the new value of `InternetReachable`.
  static inline EventBool OnInternetStateChanged;

  void CheckReachabilityClassic();

 private:
  void OnCreate() override;
  void OnPause(bool isPaused) override;
  void StartChecking();

  static inline Ref<QBNetwork> instance;
  bool isInvoking = false;
};
