#pragma once

#include <vector>

#include "keno/debug/debug_popup.h"

class Chooser;
class DropdownPick;

/// Lets a developer choose the 20 numbers of the next draws, and then starts what it was opened in place of.
class DebugGameRolls : public DebugPopup {
 public:
  static inline Event<> OnStartGameAfterStartPressed;
  static inline Event<int> OnStartAutoGamesPressed;
  static inline Event<> OnStartAutoGamesTillBonusGamePressed;
  static inline Ref<DebugGameRolls> instance;

  /// Whether `eggNumbers` of Vidirir's eggs are to be among the drawn numbers.
  static inline bool useDebugEggAmounts = false;
  static inline int eggNumbers = 0;

  std::vector<DropdownPick*> dropdowns;
  /// In both, entry 0 leaves the count to chance and entry k asks for k - 1.
  Chooser* dropDownPlayerMatches = nullptr;
  Chooser* dropDownEggMatches = nullptr;
  std::vector<SceneObject*> debugEggObjects;  ///< Shown only in Vidirir.

  static void Show();
  static void Show(int autoMode);
  static void ShowUntilBonusGame();

  /// Empty until the chooser has been opened in this scene.
  static std::vector<int> GetDebugComputerRolls();
  /// Eggs for the running game's draw, of which `eggNumbers` are in it.
  static std::vector<int> GetDebugEggs();
  /// A draw that catches exactly that many of the running game's picks, or all when they are fewer.
  static std::vector<int> GetSelectedAmountPlayerHitsComputerNumbers(int targetPlayerHits);

  void OnRandomPressed();
  void OnStartPressed();

 private:
  void Refresh() override;

  static inline bool isAuto = false;
  static inline bool isAutoUntilBonus = false;
  static inline int autoAmount = 0;
};
