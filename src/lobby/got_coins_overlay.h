#pragma once

#include <array>
#include <optional>

#include "foundation/globals_accessor.h"
#include "foundation/standard_popup.h"

class Button;
class CoinBalance;
class CoinsExplosionTarget;
class Text;

enum class CoinAnimType {
  Bag,
  Box,
  Coins1,
  Coins2,
  Coins3,
  Gift,
  Suitcase,
  SuitcaseBlack,
  Tresor,
  TresorGold
};

/// Passes on the event with which each reward animation ends.
class CoinAnimationFinished : public Component {
 public:
  static inline Event<> OnAnimationFinished;

  static void AnimationFinished() { OnAnimationFinished.Invoke(); }
};

/// Celebrates a grant of coins: a reward animation, the amount counting up, and a burst into the balance.
class GotCoinsOverlay : public StandardPopup {
 public:
  static inline Ref<GotCoinsOverlay> instance;
  static inline Event<> OnOpened;
  static inline Event<> OnClosed;

  Text* coinBalanceText = nullptr;
  Text* coinAmountText = nullptr;
  Text* dollarAmountText = nullptr;
  Text* tapToContinueText = nullptr;
  Button* tapToContinueButton = nullptr;
  /// The reward animations by `CoinAnimType`, all switched off; each plays when it is switched on.
  std::array<SceneObject*, 10> coinGains{};
  CoinsExplosionTarget* coinsExplosionTarget = nullptr;
  CoinBalance* coinBalance = nullptr;

  /// The road of every reward: credits the coins and shows them. The caller forces an upload if it needs one.
  static void Grant(double coinAmount, CashEarnedType reason,
                    std::optional<CoinAnimType> type = std::nullopt);
  /// For coins that are credited already. Without a type, the amount chooses the animation.
  static void Show(double coinAmount, std::optional<CoinAnimType> type = std::nullopt);
  static bool IsActive();
  static CoinAnimType AmountToTypeConvert(double amount);
  static CoinAnimType AmountToLiveOpsTypeConvert(double amount);

  // Called by the coin burst.
  void TickUpCashBalance(float relativeProgress) const;
  void AllCoinsArrivedFinished();

  void OnTappedForContinuePressed();
  void Hide() override;

 private:
  void OnLateUpdate() override;
  void SetUp(double coinAmount, CoinAnimType type);
  void CountUp();
  void EndReward();

  SceneObject* activeCoinAnim = nullptr;
  double beforeCash = 0;
  double diffCash = 0;
};
