#pragma once

#include <vector>

#include "foundation/standard_popup.h"

class StampWithCoinLabel;
class Text;

/// The stamp card. It stamps the new stamps one by one, and hands a full card to the reward popup.
class UIStampPopup : public StandardPopup {
 public:
  static inline Ref<UIStampPopup> instance;
  static inline Event<> StampAdded;
  /// Raised when the player closes the card, or has been paid for a full one.
  static inline Event<> OnClosed;

  std::vector<StampWithCoinLabel*> stamps;
  Text* currentAverageText = nullptr;
  SceneObject* freeStampCharacterHolder = nullptr;

  /// Shows the card as the player last saw it, and adds the stamps that wait.
  static void Show() { instance->ShowNewStamps(); }
  static void ShowRegular() { instance->InternalShowRegular(); }
  static bool IsActive() { return instance && instance->SceneObjectActive(); }

  bool CanClose() const { return !stamping.IsRunning(); }
  void CloseButtonPressed();

 private:
  void ShowNewStamps();
  void InternalShowRegular();
  void ShowCard(int stamped, double average);
  void ShowAverage(double average);
  Routine StampNewStamps(int firstSlot);
  Routine Stamp(StampWithCoinLabel* slot);

  RoutineHandle stamping;
};
