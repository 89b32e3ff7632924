#pragma once

#include "platform/component.h"

/// Opens Live Keno when the app was launched by a link that asks for it.
class NotificationTracker : public Component {
 public:
  static inline Ref<NotificationTracker> instance;

  void CheckForClickedNotification();
  void LiveKenoGameReady();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { CheckForClickedNotification(); }
  void OnPause(bool isPaused) override;
  void GetAndroidIntent();
  static bool IsLeveKenoScene();

  bool shouldOpenLiveKeno = false;
  bool isLaunchIntentUsed = false;
};
