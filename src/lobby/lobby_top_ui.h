#pragma once

#include "platform/component.h"

/// The lobby's top bar.
class LobbyTopUI : public Component {
 public:
  void OnShopPlusPressed();
};
