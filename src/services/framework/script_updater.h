#pragma once

#include "platform/scene_object.h"

namespace MobileGameFramework {

/// Relays the frames to code that is no component.
class ScriptUpdater : public Component {
 public:
  static inline Event<> OnUpdateEvent;

 private:
  void OnStart() override { Object().KeepAcrossScenes(); }
  void OnUpdate() override { OnUpdateEvent.Invoke(); }
};

}  // namespace MobileGameFramework
