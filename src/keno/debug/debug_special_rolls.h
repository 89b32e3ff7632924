#pragma once

#include <vector>

#include "keno/debug/debug_popup.h"

class DropdownPick;

/// Lets a developer choose the three eggs or devils.
class DebugSpecialRolls : public DebugPopup {
 public:
  static inline Event<> OnClosed;
  static inline Ref<DebugSpecialRolls> instance;
  static inline std::vector<int> debugNumbers = {1, 2, 3};

  std::vector<DropdownPick*> dropdowns;

  static std::vector<int> GetDebugSpecialRolls();
  void OnSavePressed();

 private:
  void Refresh() override;
};
