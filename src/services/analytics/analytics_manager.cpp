/*
 * Passes events on to the one handler created in `Init`. Each `TrackEvent` overload first asks
 * `CanTrack`, and an event that comes before `Init` is dropped without a message.
 */
#include "services/analytics/analytics_manager.h"

#include <stdexcept>

#include "services/analytics/analytics_handler_adjust.h"
#include "services/framework/handler_creator.h"

namespace MobileGameFramework::Analytics {

AnalyticsManager AnalyticsManager::instance;

void AnalyticsManager::Init(const AnalyticsConfiguration& configuration) {
  analyticsHandler = HandlerCreator<AnalyticsHandlerAdjust>::Create();
  analyticsHandler->Init(configuration);
}

bool AnalyticsManager::CanTrack(const std::string& eventID) const {
  // Checked ahead of the handler, so an empty token throws even before `Init`, when the event
  // would have been dropped anyway.
  if (eventID.empty()) throw std::invalid_argument("eventID must not be an empty string");
  return analyticsHandler != nullptr;
}

void AnalyticsManager::TrackEvent(const std::string& eventID) const {
  if (CanTrack(eventID)) analyticsHandler->TrackEvent(eventID);
}

void AnalyticsManager::TrackEvent(const std::string& eventID, float value) const {
  if (CanTrack(eventID)) analyticsHandler->TrackEvent(eventID, value);
}

void AnalyticsManager::TrackEvent(const std::string& eventID, int value) const {
  if (CanTrack(eventID)) analyticsHandler->TrackEvent(eventID, value);
}

}  // namespace MobileGameFramework::Analytics
