#pragma once

#include "platform/component.h"

/// Covers the live scene until the draws that it needs have come. After a return to the app it also mutes the
/// sound meanwhile.
class FullScreenLoader : public Component {
 public:
  static inline Ref<FullScreenLoader> instance;

  SceneObject* loader = nullptr;

 private:
  void OnEnable() override;
  void OnDisable() override { Unmute(); }
  void ApplicationFocusStart();
  void LiveKenoGameReady();
  static void Unmute();
};
