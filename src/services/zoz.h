/*
 * Gathers the four service managers under one short name; each member is a reference to the
 * manager's own static instance, so nothing is copied and the state is shared with code that uses
 * the instance directly.
 */
#pragma once

#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/notifications/notification_manager.h"
#include "services/purchase/purchase_manager.h"

namespace MobileGameFramework {

/// The game's way to the four services: `ZOZ::purchase.BuyProduct("coins1")`.
struct ZOZ {
  static constexpr Ads::AdManager& ads = Ads::AdManager::instance;
  static constexpr Notifications::NotificationManager& notifications =
      Notifications::NotificationManager::instance;
  static constexpr Purchase::PurchaseManager& purchase = Purchase::PurchaseManager::instance;
  static constexpr Analytics::AnalyticsManager& analytics = Analytics::AnalyticsManager::instance;
};

}  // namespace MobileGameFramework

using MobileGameFramework::ZOZ;
