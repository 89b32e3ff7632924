#pragma once

#include <vector>

#include "platform/component.h"

/// The shop's small stamp card.
class StampUI : public Component {
 public:
  std::vector<SceneObject*> stamps;

  void RefreshStampIcons() const;
  void InfoButtonPressed();
  /// With `start`, offers the reward of a full card.
  static void RefreshState(bool start);

 private:
  void OnEnable() override;
};
