/*
 * Keeps its scene object across scene changes, so that pauses still reach the ad network, and sets
 * the user id only if the advertising id isn't empty.
 */
#include "services/ads/iron_source_helper.h"

#include "platform/ad_network.h"
#include "platform/device.h"
#include "platform/scene_object.h"
#include "platform/services.h"

void IronSourceHelper::OnStart() {
  Object().KeepAcrossScenes();
  const std::string& advertisingId = Services::Get<Device>().info.advertisingId;
  if (!advertisingId.empty()) Services::Get<AdNetwork>().SetUserId(advertisingId);
}

void IronSourceHelper::OnPause(bool isPaused) { Services::Get<AdNetwork>().OnApplicationPause(isPaused); }
