#pragma once

#include "platform/component.h"

namespace MobileGameFramework {

/// Initialises the four services, once a process, from the three configurations on its object.
class ZOZConfiguration : public Component {
 public:
  static inline bool isInitialised = false;

 private:
  void OnCreate() override;
  void Init() const;
  void InitAds() const;
  static void InitNotifications();
  void InitAnalytics() const;
  void InitPurchase() const;
};

}  // namespace MobileGameFramework
