/*
 * Keeps the player's consent state in the preferences and passes it on as a yes or no to ads and
 * analytics. The state is stored by name and turned back into the enum through its place in
 * kStateNames. Saving alone changes nothing in those services: Init applies the state, so it has
 * to run after a new answer is saved.
 */
#include "services/privacy/privacy_handler.h"

#include <algorithm>
#include <array>

#include "foundation/globals_accessor.h"
#include "foundation/player_pref_keys.h"
#include "foundation/qb_player_prefs.h"
#include "platform/ad_network.h"
#include "platform/analytics_service.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "services/analytics/firebase_initializer.h"
#include "services/zoz.h"

using Quillbrook::Utils::QBPlayerPrefs;
using enum PrivacyHandler::UserConsentStates;

namespace {

// The order must match UserConsentStates, since the index serves as the enum value:
// "ConsentGivenNo" is at index 2 in both.
constexpr std::array<std::string_view, 5> kStateNames = {"NotAsked", "NotNeeded", "ConsentGivenNo",
                                                         "ConsentGivenYes", "UnknownCountry"};

}  // namespace

PrivacyHandler::UserConsentStates PrivacyHandler::GetSavedUserConsentState() {
  const auto name = std::ranges::find(kStateNames, QBPlayerPrefs::GetString(PlayerPrefKeys::GDPR));
  if (name != kStateNames.end()) return static_cast<UserConsentStates>(name - kStateNames.begin());
  SaveUserConsentState(NotAsked);
  return NotAsked;
}

void PrivacyHandler::SaveUserConsentState(UserConsentStates state) {
  const std::string name(kStateNames.at(static_cast<std::size_t>(state)));
  if (GlobalsAccessor::UsingEncryption()) {
    QBPlayerPrefs::SetString(PlayerPrefKeys::GDPR, name);
  } else {
    Settings::SetString(PlayerPrefKeys::GDPR, name);
  }
}

bool PrivacyHandler::HasConsent() {
  const UserConsentStates state = GetSavedUserConsentState();
  // NotAsked counts as a no until the player answers, while UnknownCountry counts as a yes.
  return state == NotNeeded || state == ConsentGivenYes || state == UnknownCountry;
}

void PrivacyHandler::Init() {
  if (!GlobalsAccessor::UserWithinEU()) SaveUserConsentState(NotNeeded);
  const bool consent = HasConsent();
  // Comes before InitAdNetworks below, so that the ad networks start with the consent already set.
  Services::Get<AdNetwork>().SetConsent(consent);
  if (FirebaseInitializer::isInitialized) Services::Get<AnalyticsService>().SetCollectionEnabled(consent);
  // From the second call on the exchange returns true, so later calls renew the consent without
  // starting the networks again.
  if (!std::exchange(adNetworkInitialized, true)) ZOZ::ads.InitAdNetworks();
}

void PrivacyHandler::OpenPrivacyPolicy() { Services::Get<Device>().OpenUrl(Config::Get("privacyPolicyUrl")); }
