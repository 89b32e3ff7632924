#pragma once

#include <string>

#include "platform/component.h"

class Animator;
class Text;

/// Announces free games, and starts them. Its object is built hidden.
class BonusGameStartOverlay : public Component {
 public:
  static constexpr const char* kOutState = "BonusGameOutAnim";

  static inline Event<> OnPrepareOverlayUI;
  static inline Event<> OnPrepareBonusGameUI;
  static inline Event<bool> OnToggleTextUIs;
  static inline Event<bool> OnSetBonusGamePanels;
  static inline Event<int> OnStartAutoGames;

  /// Its default state is the entrance, which undoes `kOutState`; that ends by calling
  /// `OutAnimationFinished`, and plays over the first free game's balls.
  Animator* anim = nullptr;
  Text* bonusGameAmountText = nullptr;     ///< Counts up to the number of free games.
  Text* bonusGameConditionText = nullptr;  ///< Such as "ALL WINS WILL BE DOUBLED!".

  void Show();
  /// Repeats the last announcement.
  void Init();
  void Hide();
  void OutAnimationFinished() { Hide(); }

 private:
  static Routine Announce(Ref<BonusGameStartOverlay> overlay);
  void Appear();
  Routine StartFreeGames();

  static inline int bonusGameAmount = 0;
  static inline std::string bonusGameCondition;
};
