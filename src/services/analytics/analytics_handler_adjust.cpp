/*
 * Builds attribution events from tokens and sends them, tagged with the operating system where the
 * table has one. The tokens themselves come from the settings, looked up by name whenever an
 * `AdjustToken` is converted.
 */
#include "services/analytics/analytics_handler_adjust.h"

#include <map>

#include "platform/config.h"
#include "platform/log.h"
#include "platform/services.h"
#include "services/framework/current_platform.h"

namespace MobileGameFramework::Analytics {
namespace {

const std::map<std::string_view, std::string> kOperatingSystems = {
    {CurrentPlatform::ANDROID, "android"},
    {CurrentPlatform::FIREOS, "amazon"},
    {CurrentPlatform::IOS, "ios"},
};

}  // namespace

AdjustToken::operator std::string() const {
  // `AD_WATCHED`, for example, reads the setting `attribution.eventTokens.AD_WATCHED`.
  return Config::Get("attribution.eventTokens." + std::string(name));
}

AttributionEvent AnalyticsHandlerAdjust::CreateEvent(std::string token) {
  AttributionEvent event{std::move(token)};
  const auto os = kOperatingSystems.find(CurrentPlatform::instance().platform);
  // The editor has no entry in the table, so its events carry no `os` parameter.
  if (os != kOperatingSystems.end()) event.callbackParameters.emplace_back("os", os->second);
  return event;
}

void AnalyticsHandlerAdjust::TrackEvent(const std::string& eventID) {
  AttributionEvent event = CreateEvent(eventID);
  event.callbackParameters.emplace_back("deleteUser", "false");
  Services::Get<AttributionService>().TrackEvent(event);
}

void AnalyticsHandlerAdjust::TrackWithoutValue(const std::string& eventID) {
  Log::Info("Adjust can't track an event with a value!");
  // The event still goes out; only its value is dropped.
  TrackEvent(eventID);
}

}  // namespace MobileGameFramework::Analytics
