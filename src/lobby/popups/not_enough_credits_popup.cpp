/*
 * Opens the notice and logs an analytics event for each showing.
 */
#include "lobby/popups/not_enough_credits_popup.h"

#include "services/analytics/firebase_event_creator.h"

void NotEnoughCreditsPopup::Show() {
  instance->InternalShow();
  FirebaseEventCreator::LogEvent("Out_of_Coins");
}
