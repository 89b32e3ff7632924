#pragma once

#include <memory>

#include "app/launch_options.h"
#include "host/profile_folder.h"
#include "host/sqlite_settings_file.h"
#include "platform/engine.h"
#include "platform/http.h"

/// A running game, whoever plays it: the window, the driver or a test. Destroying it quits the game.
class App {
 public:
  /// Opens the profile and provides the services; nothing of the game runs yet. Throws, with a line for the
  /// player, when the profile can't be used.
  App(LaunchOptions options, std::unique_ptr<Device> device, std::unique_ptr<Http> http);

  /// Runs the first frame of the first scene, and reports the focus.
  void Start();

  Engine& GetEngine() { return engine; }
  const LaunchOptions& Options() const { return options; }

 private:
  LaunchOptions options;
  ProfileFolder profile;
  SqliteSettingsFile settings;
  Engine engine;  // last, since it commits the settings as it ends
};
