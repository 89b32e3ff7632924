/*
 * Starts the ad, notification, analytics and purchase services, in that order, when the first
 * component of this type is created.
 */
#include "services/framework/zoz_configuration.h"

#include "platform/scene_object.h"
#include "services/zoz.h"

namespace MobileGameFramework {

void ZOZConfiguration::OnCreate() {
  // The flag is static, so a second copy of the component stops here: it neither starts the
  // services again nor is kept across scenes.
  if (isInitialised) return;
  Init();
  Object().KeepAcrossScenes();
}

void ZOZConfiguration::Init() const {
  isInitialised = true;
  InitAds();
  InitNotifications();
  InitAnalytics();
  InitPurchase();
}

void ZOZConfiguration::InitAds() const { ZOZ::ads.Init(*Object().Get<AdConfiguration>()); }

void ZOZConfiguration::InitNotifications() { ZOZ::notifications.Init(); }

void ZOZConfiguration::InitAnalytics() const { ZOZ::analytics.Init(*Object().Get<AnalyticsConfiguration>()); }

void ZOZConfiguration::InitPurchase() const { ZOZ::purchase.Init(*Object().Get<PurchaseConfiguration>()); }

}  // namespace MobileGameFramework
