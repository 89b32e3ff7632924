#pragma once

#include <string>

#include "platform/component.h"

class Animator;
class Text;

/// The balance box: shows the coins as money, counts up when they grow, and opens the shop by a button that
/// also announces a free gift or a sale.
class CoinBalance : public Component {
 public:
  enum class ButtonState { Regular, Sale, FreeGift };

  /// The state of `anim` that celebrates the last coin of a reward.
  static constexpr const char* kCompletedState = "CoinBalanceBigCompleted";

  /// The seconds that the next count-ups take, or -1 for the usual.
  static inline float countUpTime = -1;

  Animator* anim = nullptr;
  Text* playerCash = nullptr;
  // The faces of the button; each is optional.
  SceneObject* freeGiftIcon = nullptr;
  SceneObject* regularButton = nullptr;
  SceneObject* saleButton = nullptr;
  bool inShop = false;   ///< Shows no button.
  bool special = false;  ///< Does nothing by itself: its owner calls `ManualCoinAmountSet`.

  void RefreshCashUIInstant();
  void RefreshCashUISmooth(double startValue, double finalValue);
  void ManualCoinAmountSet(double coinAmount);

  void SetButtonState(ButtonState state);
  void HideAllButtons();
  void OnGiftIconPressed() { OnShopPlusPressed(); }
  void OnShopPlusPressed();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFocus(bool hasFocus) override;

  ButtonState DueState() const;
  std::string CountName() const;

  bool waitingForServerTime = true;  // the device's own clock must not bring the free gift forward
  ButtonState lastState = ButtonState::Regular;
};
