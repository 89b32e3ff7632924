/*
 * Ties the cover to two events while enabled: regained focus shows it and sets both volume
 * categories to 0, and the end of the draw requests hides it and puts the player's own volumes
 * back.
 */
#include "livekeno/full_screen_loader.h"

#include "backend/login_handler.h"
#include "foundation/globals_accessor.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_server_data.h"
#include "platform/audio.h"
#include "platform/scene_object.h"

void FullScreenLoader::OnEnable() {
  const std::optional<DrawTimestamp> next = LiveKenoServerData::GetNextDraw();
  // With draw 101 next, the cover starts off only if the outcome of draw 100 is already held; with
  // no next draw known it is on.
  loader->SetActive(!next || !LiveKenoHandler::outcomeSets.contains(next->drawID - 1));
  ListenWhileEnabled(LoginHandler::OnApplicationFocusStart, &FullScreenLoader::ApplicationFocusStart);
  ListenWhileEnabled(LiveKenoHandler::OnAllDrawRequestsFinished, &FullScreenLoader::LiveKenoGameReady);
}

void FullScreenLoader::ApplicationFocusStart() {
  loader->SetActive(true);
  Audio::SetCategoryVolume("Music", 0);
  Audio::SetCategoryVolume("Sound", 0);
}

void FullScreenLoader::LiveKenoGameReady() {
  loader->SetActive(false);
  Unmute();
}

void FullScreenLoader::Unmute() {
  Audio::SetCategoryVolume("Music", GlobalsAccessor::MusicVolume());
  Audio::SetCategoryVolume("Sound", GlobalsAccessor::SoundVolume());
}
