/*
 * Waits until encrypted preferences are in use, then either applies the consent from the stored
 * location or asks the backend for it first. Both routes end in PrivacyHandler::Init, so the
 * consent is applied only once a location is known. A failed lookup stores nothing, which leaves
 * the next start to ask again.
 */
#include "services/privacy/user_location_handler.h"

#include <fmt/format.h>

#include "foundation/globals_accessor.h"
#include "foundation/player_pref_keys.h"
#include "foundation/qb_player_prefs.h"
#include "platform/backend_client.h"
#include "platform/config.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "services/privacy/privacy_handler.h"

using Quillbrook::Utils::QBPlayerPrefs;

void UserLocationHandler::OnStart() {
  Object().KeepAcrossScenes();
  StartRoutine(Locate());
}

Routine UserLocationHandler::Locate() {
  // Until then a stored answer would read back as the defaults, and an EU player would count as consenting.
  while (!GlobalsAccessor::UsingEncryption()) co_await NextFrame{};

  // One missing code is enough for a new request: a stored country with an empty continent is
  // looked up again.
  if (QBPlayerPrefs::GetString(PlayerPrefKeys::USER_COUNTRY_CODE).empty() ||
      GlobalsAccessor::UserContinentCode().empty()) {
    RequestLocationData();
  } else {
    PrivacyHandler::Init();
  }
}

void UserLocationHandler::RequestLocationData() {
  const std::string url =
      fmt::format("{}/check?access_key={}&output=json", Services::Get<BackendClient>().Url(),
                  Http::Escape(Config::Get("location.accessKey")));
  Services::Get<Http>().Send(this, {.url = url}, [](const HttpResponse& response) {
    // A failed request and a body that cannot be parsed both become nullopt, so RequestFinished
    // has one failure case to handle.
    const auto data = response.Succeeded() ? LocationData::Parse(response.body) : std::nullopt;
    if (!data)
      Log::Info("WWW error: " + (response.error.empty() ? "no location in the answer" : response.error));
    RequestFinished(data);
  });
}

void UserLocationHandler::RequestFinished(const std::optional<LocationData>& locationData) {
  Log::Info("LOCATION REQUEST FINISHED");
  if (!locationData) return;
  Log::Info("LOCATION CONTINENT CODE = " + locationData->continent_code);
  GlobalsAccessor::SetUserContinentCode(locationData->continent_code);
  GlobalsAccessor::SetUserWithinEU(locationData->location.is_eu);
  QBPlayerPrefs::SetString(PlayerPrefKeys::USER_COUNTRY_CODE, locationData->country_code);
  Log::Info("User Location: " + locationData->country_code);
  Log::Info(std::string("EU User: ") + (locationData->location.is_eu ? "True" : "False"));
  // Init takes no arguments, so the location has to be stored before this call.
  PrivacyHandler::Init();
}
