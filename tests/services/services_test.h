/*
 * Gives the service tests a small scene that holds the platform services and their popups, without
 * the lobby around them. StartServices boots the game, registers and loads that scene, and runs a
 * few frames so that the services can come up. Tests then act through the popups or the services
 * and read the analytics file back through Journal.
 */
#pragma once

#include <fstream>

#include <nlohmann/json.hpp>

#include "foundation/globals_accessor.h"
#include "lobby/scene_registry.h"
#include "platform/attribution_service.h"
#include "platform/backend_client.h"
#include "platform/services.h"
#include "scenes/kit/widgets.h"
#include "scenes/scenes.h"
#include "scenes/services/service_objects.h"
#include "scenes/services/service_popups.h"
#include "services/zoz.h"
#include "support/game_test.h"

/// The platform services on their real stand-ins.
class ServicesTest : public GameTest {
 protected:
  /// Starts on a scene with the services and their popups, and none of the lobby's own doings.
  void StartServices() {
    Boot();
    GlobalsAccessor::SetUsingEncryption(true);
    // The builder runs when the scene is loaded. Each popup is entered in the registry, and all of
    // them share one canvas.
    SceneManager::Register("Services", [](SceneObject& root) {
      auto& registry = root.AddChild("Registry").Add<SceneRegistry>();
      AddPlatformServices(root);
      SceneObject& popups = Kit::AddCanvas(root, "Popups", Theme::kPopupOrder);
      registry.Register(BuildPrivacyPopup(popups));
      registry.Register(BuildGDPRPopup(popups));
      registry.Register(BuildNotificationsPopup(popups));
      registry.Register(BuildAppTrackingPopup(popups));
      registry.Register(BuildAdHandler(popups));
    });
    Services::Get<AttributionService>().Start({});
    RegisterScenes();
    SceneManager::LoadScene("Services");
    RunFrames(5);
  }

  // The login is answered later, so this runs the game until the backend reports the player as
  // logged in.
  void LogIn() {
    auto& backend = Services::Get<BackendClient>();
    backend.LoginWithAndroidDeviceID("the-test-device", {.TitleId = "starnolia", .CreateAccount = true}, {});
    WaitUntil([&] { return backend.IsClientLoggedIn(); });
  }

  /// The analytics file's lines, without their times.
  std::vector<std::string> Journal() const {
    // A file that doesn't exist yet yields no lines and so an empty list.
    std::vector<std::string> entries;
    std::ifstream file(options.profile / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
      // The ordered type keeps the keys as they stand in the file, which lets tests compare whole
      // lines as text.
      auto entry = nlohmann::ordered_json::parse(line);
      entry.erase("time");
      entries.push_back(entry.dump());
    }
    return entries;
  }
};
