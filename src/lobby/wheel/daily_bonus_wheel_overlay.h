#pragma once

#include <vector>

#include "lobby/wheel/spinning_wheel_data.h"
#include "platform/scene_object.h"

class Animator;
class Button;
class DailyBonusWheelAnimation;
class Text;

/// One slice of the wheel.
class WheelSlice : public Component {
 public:
  Text* coinText = nullptr;
  WheelSliceValueType sliceValueType = WheelSliceValueType::Medium;

  double Coins() const { return coins; }
  void SetCoins(double value);
  double valueMultiplier() const { return SpinningWheelData::GetFactorForType(sliceValueType); }

 private:
  double coins = 0;
};

/// The daily bonus: one spin a day, paid together with a bonus that grows with each day in a row.
class DailyBonusWheelOverlay : public Component {
 public:
  static inline Ref<DailyBonusWheelOverlay> instance;
  /// Raised by the close button.
  static inline Event<> OnRemoteActivateGrabEvents;
  static inline Event<> OnOpened;
  /// Raised when the coin-reward overlay that follows a claim has closed.
  static inline Event<> OnClosed;

  /// Each of the two states that open the overlay resets all that the later ones change.
  Animator* animator = nullptr;
  Button* spinButton = nullptr;
  Text* streakDayText = nullptr;
  Text* wheelBonusText = nullptr;
  Text* streakBonusText = nullptr;
  Text* totalDailyBonusText = nullptr;
  DailyBonusWheelAnimation* wheelAnimation = nullptr;
  std::vector<WheelSlice*> wheelSlices;
  /// The spin turns the holder always by the same angle; the face in it is turned beforehand, to the win.
  SceneObject* wheelHolder = nullptr;
  SceneObject* wheelBase = nullptr;
  SceneObject* skipper = nullptr;
  float coinTickTime = 1;
  double baseCoins = 600;

  /// The days in a row on which the wheel was spun.
  static int StreakDayCounter();
  static void SetStreakDayCounter(int days);

  /// Offers the spin when one is due, and otherwise an overview.
  static void Show();
  /// Offers a spin whether it is due or not.
  static void ShowDebug() { instance->ShowInternal(); }
  static bool IsActive() { return instance && instance->Object().ActiveSelf(); }
  /// Pays a spin that was never claimed, because the game or its scene ended first.
  static void PayUnclaimedSpin();

  /// The day of the streak that is on show.
  int ShownStreakDay() const { return shownStreakDay; }

  void SpinButtonPressed();
  void SkipTicking();
  void ClaimButtonPressed();
  void CloseButtonPressed();

  // Animation events.
  void OnStartWheelSpinTrigger() const;
  void OnStartTickingRewardsRoutine();

 private:
  void OnCreate() override;
  void OnDisable() override;

  void TryShow();
  void ShowInternal();
  void InitWheel();
  Routine TickRewards();
  void ShowBonuses(float share) const;
  void ShowTotal(float share) const;
  void FinishTicking();
  void DailyBonusWheelCompleted();
  void Hide() { Object().SetActive(false); }

  double wheelWinAmount = 0;
  double streakBonusAmount = 0;
  double totalDailyBonusAmount = 0;
  int shownStreakDay = 0;
};
