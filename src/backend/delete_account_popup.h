#pragma once

#include "foundation/standard_popup.h"

class Text;

/// Asks twice, and then deletes the account and signs this device out for good.
class DeleteAccountPopup : public StandardPopup {
 public:
  static inline Ref<DeleteAccountPopup> instance;

  SceneObject* loader = nullptr;
  Text* popupText = nullptr;
  SceneObject* deleteButton = nullptr;
  SceneObject* cancelButton = nullptr;

  static void Show();
  void DeleteButtonPressed();
  void CancelButtonPressed();

 private:
  void SetText();
  void ShowQuestion(bool shown);
  Routine SwitchIterationWithDelay();

  // Static, since a deletion that has begun must end even if the scene changes.
  static void DeleteAccount();
  static void UnlinkIdentities(int step, int repeats = 0);
  static void Finish();
  static void Dismiss();

  int iteration = 0;
};
