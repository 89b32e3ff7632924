/*
 * Takes a star rating, grants the reward, then asks for a store review or a feedback mail,
 * depending on the stars. Submitting switches the popup's object off while the coin overlay is up;
 * the overlay's closing brings it back on the follow-up page.
 */
#include "lobby/popups/rate_us_popup.h"

#include "foundation/audio_names.h"
#include "lobby/feedback_mail.h"
#include "lobby/got_coins_overlay.h"
#include "platform/audio.h"
#include "platform/scene_object.h"
#include "services/native_review_prompt.h"

void RateUsStarHolder::SetupStars(int count) {
  // Entering and pressing a star both report it, so the tap sounds only when the count changes.
  if (count >= 0 && count != currentNumberOfStars) Audio::Play(AudioNames::ButtonTap);
  currentNumberOfStars = count;
  for (int index = 0; index < std::ssize(stars); ++index) {
    stars[index]->SetActive(index < count);
    starsEmpty.at(index)->SetActive(index >= count);
  }
}

void RateUsStarHolder::StarPressed(int star) {
  SetupStars(star);
  rateUsPopup->AllowSubmit(true);
}

void RateUsPopup::Show(Action reward) {
  RateUsPopup& popup = *instance;
  popup.rewardCoinsAction = std::move(reward);
  popup.InternalShow();
  popup.starHolder->SetupStars(0);
  popup.ShowPage(popup.selectStarsContentHolder);
  popup.AllowSubmit(false);
}

void RateUsPopup::ShowPage(const SceneObject* shown) {
  for (SceneObject* page : {selectStarsContentHolder, sendFeedbackContentHolder, rateContentHolder}) {
    page->SetActive(page == shown);
  }
}

void RateUsPopup::AllowSubmit(bool allowed) {
  submitButton->SetActive(allowed);
  submitButtonInactive->SetActive(!allowed);
}

void RateUsPopup::SubmitButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  GlobalsAccessor::SetHasSeenRateUsPopup(true);
  // Must be registered before the reward runs, since the reward opens the overlay whose closing is
  // awaited.
  EventExtension::AddSingleCallListener(GotCoinsOverlay::OnClosed, this, &RateUsPopup::ShowFollowUp);
  rewardCoinsAction();
  ShowPage(nullptr);
  Object().SetActive(false);
}

void RateUsPopup::ShowFollowUp() {
  Object().SetActive(true);
  // Only the full five stars lead to the store page; four already lead to the feedback page.
  ShowPage(starHolder->currentNumberOfStars < kStars ? sendFeedbackContentHolder : rateContentHolder);
}

void RateUsPopup::RateUsButtonPressed() {
  OnCloseButtonPressed();
  NativeReviewPrompt::Show();
}

void RateUsPopup::SendFeedbackButtonPressed() {
  OnCloseButtonPressed();
  FeedbackMail::Open(GlobalsAccessor::RecentPlayFabID());
}
