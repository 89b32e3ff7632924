/*
 * Creates the objects that carry the platform services, such as ads, analytics, purchases and
 * notifications. Ad and product identifiers are put together from configuration values for three
 * platforms, so the configuration must be readable before AddPlatformServices is called.
 */
#include "scenes/services/service_objects.h"

#include "platform/config.h"
#include "services/ads/iron_source_helper.h"
#include "services/analytics/firebase_initializer.h"
#include "services/framework/script_updater.h"
#include "services/framework/zoz_configuration.h"
#include "services/native_review_prompt.h"
#include "services/notifications/notification_tracker.h"
#include "services/privacy/user_location_handler.h"
#include "services/purchase/purchase_handler_store.h"

namespace {

using namespace MobileGameFramework;

// The values are positional, so their order must match the fields of AdConfigurationData. For
// "rewardedAdID" the first key is "ads.ios.rewardedAdID".
AdConfigurationData Placement(const std::string& id) {
  return {Config::Get("ads.ios." + id), Config::Get("ads.android." + id), Config::Get("ads.fireos." + id)};
}

// The plain id is the same everywhere, while each store's own id is that store's prefix followed
// by it.
ProductConfiguration Consumable(const std::string& id) {
  return {.id = id,
          .AppleAppStoreID = Config::Get("store.productPrefix.ios") + id,
          .GooglePlayID = Config::Get("store.productPrefix.android") + id,
          .AmazonStoreID = Config::Get("store.productPrefix.fireos") + id,
          .productType = ProductType::Consumable};
}

void AddFramework(SceneObject& framework) {
  auto& ads = framework.Add<AdConfiguration>();
  ads.intersitialAd = Placement("interstitialAdID");
  ads.rewardedAd = Placement("rewardedAdID");
  framework.Add<AnalyticsConfiguration>();
  auto& purchases = framework.Add<PurchaseConfiguration>();
  // Every id in the purchase handler's list is set up as a consumable, so a product of another
  // type would need its own branch here.
  for (const std::string_view id : Purchase::PurchaseHandlerStore::kProductIDs) {
    purchases.productConfigurations.push_back(Consumable(std::string(id)));
  }
  framework.Add<ZOZConfiguration>();
  framework.Add<ScriptUpdater>();
}

}  // namespace

void AddPlatformServices(SceneObject& root) {
  // The framework object comes first, with its ad placements and products filled in before the
  // other services are added.
  AddFramework(root.AddChild("ZOZ"));
  root.AddChild("FirebaseInitializer").Add<FirebaseInitializer>();
  root.AddChild("IronSourceHelper").Add<IronSourceHelper>();
  root.AddChild("UserLocationHandler").Add<UserLocationHandler>();
  root.AddChild("NotificationTracker").Add<NotificationTracker>();
  root.AddChild("NativeReviewPrompt").Add<NativeReviewPrompt>();
}
