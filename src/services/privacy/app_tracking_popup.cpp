/*
 * Shows the explanation, records the showing, and on next calls the tracking request and closes.
 */
#include "services/privacy/app_tracking_popup.h"

#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/qb_time.h"
#include "platform/audio.h"
#include "services/privacy/ios_app_tracking_tool.h"

void AppTrackingPopup::Show() {
  instance->InternalShow();
  Init();
}

void AppTrackingPopup::Init() {
  // Runs on each showing, so the date is that of the latest one, and a counter at 2 becomes 3.
  GlobalsAccessor::SetAppTrackingPopupDate(QBTime::Now());
  GlobalsAccessor::SetAppTrackingPopupCounter(GlobalsAccessor::AppTrackingPopupCounter() + 1);
}

void AppTrackingPopup::OnNextPressed() {
  Audio::Play(AudioNames::ButtonTap);
  IOSAppTrackingTool::RequestPermission();
  Hide();
}
