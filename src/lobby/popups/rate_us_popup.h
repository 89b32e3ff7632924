#pragma once

#include <vector>

#include "foundation/standard_popup.h"

class RateUsPopup;

/// The row of stars with which the player rates the game.
class RateUsStarHolder : public Component {
 public:
  std::vector<SceneObject*> stars;
  std::vector<SceneObject*> starsEmpty;
  RateUsPopup* rateUsPopup = nullptr;
  int currentNumberOfStars = 0;

  void SetupStars(int count);
  /// Stars count from 1.
  void StarPressed(int star);
  void StarPointerEnter(int star) { StarPressed(star); }
};

/// Asks for a rating and grants a reward for any. It then leads a content player to the store's review, and
/// the others to the feedback mail.
class RateUsPopup : public StandardPopup {
 public:
  static constexpr int kStars = 5;
  static inline Ref<RateUsPopup> instance;

  SceneObject* selectStarsContentHolder = nullptr;
  SceneObject* sendFeedbackContentHolder = nullptr;
  SceneObject* rateContentHolder = nullptr;
  RateUsStarHolder* starHolder = nullptr;
  SceneObject* submitButton = nullptr;
  SceneObject* submitButtonInactive = nullptr;

  /// `reward` must open the coin-reward overlay.
  static void Show(Action reward);
  static bool IsActive() { return instance && instance->SceneObjectActive(); }

  void AllowSubmit(bool allowed);
  void SubmitButtonPressed();
  void RateUsButtonPressed();
  void SendFeedbackButtonPressed();

 private:
  void ShowPage(const SceneObject* shown);
  void ShowFollowUp();

  Action rewardCoinsAction;
};
