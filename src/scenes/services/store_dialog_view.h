#pragma once

#include "platform/store.h"

/// The simulated store's dialogue: a plain, light sheet over everything, as the device's own would be.
class StoreDialogView : public StoreDialog {
 public:
  void Ask(const StoreProduct& product, std::function<void(bool)> onAnswer) override;
};
