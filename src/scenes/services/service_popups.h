/*
 * Declares the functions that build the service popups under a given canvas; the references they
 * return point into that canvas's tree, so a caller may keep them but must not delete them.
 */
#pragma once

#include "services/ads/ad_handler.h"
#include "services/notifications/notifications_popup.h"
#include "services/privacy/app_tracking_popup.h"
#include "services/privacy/gdpr_popup.h"
#include "services/privacy/privacy_popup.h"

AdHandler& BuildAdHandler(SceneObject& canvas);
PrivacyPopup& BuildPrivacyPopup(SceneObject& canvas);
GDPRPopup& BuildGDPRPopup(SceneObject& canvas);
AppTrackingPopup& BuildAppTrackingPopup(SceneObject& canvas);
NotificationsPopup& BuildNotificationsPopup(SceneObject& canvas);
/// For the settings, which hold it themselves.
NotificationsDisabledInfoPopup& BuildNotificationsDisabledInfoPopup(SceneObject& canvas);
