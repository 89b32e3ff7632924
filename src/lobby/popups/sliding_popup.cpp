/*
 * Opens and closes a popup that sits on a slide panel, switching its blocker on and off together
 * with the panel.
 */
#include "lobby/popups/sliding_popup.h"

#include "lobby/slide_panel.h"
#include "platform/input.h"

void SlidingPopup::OnActivated() {
  // A drag closes the panel without this popup's knowledge.
  ListenWhileEnabled(slidePanel->OnClosed, [this] {
    // An inactive blocker means that Hide has already run, and running it again would invoke
    // OnClosed twice.
    if (blocker->ActiveSelf()) Hide();
  });
}

void SlidingPopup::InternalShow() {
  blocker->SetActive(true);
  Object().SetActive(true);
  slidePanel->Show();
}

void SlidingPopup::Hide() {
  slidePanel->Hide();
  blocker->SetActive(false);
  StandardPopup::blocker = false;
  OnClosed.Invoke();
}

void SlidingPopup::OnLateUpdate() {
  if (Input::BackHeld() && blocker->ActiveSelf()) OnCloseButtonPressed();
}
