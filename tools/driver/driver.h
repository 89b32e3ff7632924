#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/app.h"
#include "driver/temporary_folder.h"

/// Plays the real game with no display. Time is simulated and the web out of reach, unless the options name
/// a server. An action that can't be carried out throws, saying why.
class Driver {
 public:
  /// Nothing of the game runs until `Start`, so settings and services can be prepared first.
  explicit Driver(LaunchOptions options);

  void Start();

  void RunFrame();
  void Wait(double seconds);
  /// Returns whether the condition came true in time.
  bool WaitUntil(const std::function<bool()>& condition, double timeoutSeconds);

  void Tap(std::string_view name) { Hold(name, 0); }
  void Hold(std::string_view name, double seconds);
  /// Drags by that many pixels, y up, and lets go while still moving.
  void Drag(std::string_view name, Vec2 pixels);
  void Back();
  /// Types into the open input, and confirms.
  void Type(std::string text);
  /// Leaves the app and returns after that long.
  void Away(double seconds);

  /// A persisted key as text, through the encrypted store.
  static std::string Get(const std::string& key);
  static void Set(const std::string& key, const std::string& value);

  /// Paints the present state with the real renderer.
  static Bitmap Paint();

  SimulatedDevice& GetDevice() { return *device; }
  const LaunchOptions& Options() const { return app->Options(); }

 private:
  bool RunsInRealTime() const { return !Options().server.empty(); }
  /// Waits out a frame or an absence if time is real, and returns how long it took.
  double Pass(double seconds);

  std::optional<TemporaryFolder> temporaryProfile;
  SimulatedDevice* device = nullptr;
  std::unique_ptr<App> app;
  std::chrono::steady_clock::time_point lastFrame;
};
