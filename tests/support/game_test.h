#pragma once

#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "driver/screen_reader.h"
#include "platform/scene_manager.h"

/// Plays the real game, on a new profile, with a fixed seed and clock. The game's state is static, so each
/// test needs a process of its own: run them through CTest, or one at a time with --gtest_filter.
///
/// A gesture that reaches nothing or a wait that times out ends the test with what the screen shows. A fault
/// fails it unless `ExpectFault` has announced it.
class GameTest : public testing::Test, public Tracked {
 protected:
  using Here = std::source_location;

  GameTest();
  void TearDown() override;

  /// Change these before `Boot` or `Start`.
  LaunchOptions options;

  /// Brings up the engine, the profile and the services, but no scene: the time to prepare settings or to
  /// provide a service of the test's own. Enough for testing logic that needs no scene.
  void Boot();
  /// Boots if need be, and runs the first frame of `options.scene` or else of the start scene.
  void Start();
  /// Starts as a new player and claims the welcome bonus: the lobby is free, with 10,000 coins. The
  /// daily wheel stays away until the next day.
  void StartInLobby();
  /// Quits the game as closing its window does.
  void Quit() { driver.reset(); }

  enum class Ending { Quit, Crash };
  /// Runs `play` in another process on this test's profile, so that the next `Start` is a true restart: only
  /// files carry over, and the clock (as `options.now`). Call it before this process boots.
  void EarlierSession(const std::function<void()>& play, Ending ending = Ending::Quit);

  void RunFrames(int count = 1);
  void Wait(double seconds) { GetDriver().Wait(seconds); }
  void WaitUntil(const std::function<bool()>& condition, double timeoutSeconds = 60,
                 Here here = Here::current());
  void WaitForScene(std::string_view name, double timeoutSeconds = 60, Here here = Here::current());
  void WaitForText(std::string_view text, double timeoutSeconds = 60, Here here = Here::current());
  void WaitForButton(std::string_view name, double timeoutSeconds = 60, Here here = Here::current());

  void Tap(std::string_view name, Here here = Here::current()) { Hold(name, 0, here); }
  void Hold(std::string_view name, double seconds, Here here = Here::current());
  /// In pixels, y up.
  void Drag(std::string_view name, Vec2 pixels, Here here = Here::current());
  void Back() { GetDriver().Back(); }
  void Type(std::string text, Here here = Here::current());
  void Away(double seconds) { GetDriver().Away(seconds); }
  void SetOnline(bool online) { GetDevice().online = online; }

  /// A persisted key as text, through the encrypted store.
  std::string Get(const std::string& key) { return GetDriver().Get(key); }
  void Set(const std::string& key, const std::string& value) { GetDriver().Set(key, value); }

  static std::string SceneName() { return SceneManager::ActiveSceneName(); }
  static std::vector<std::string> Texts() { return ScreenReader::Texts(); }
  static std::vector<std::string> Buttons() { return ScreenReader::Buttons(); }
  /// Whether a visible text contains `text`.
  static testing::AssertionResult Shows(std::string_view text);
  static testing::AssertionResult CanTap(std::string_view name);
  static void Shot(const std::filesystem::path& file) { Driver::Paint().SavePng(file); }

  /// The first component of that type in any scene, active or not.
  template <class T>
  static T& Find() {
    return *Ref<T>(SceneManager::World().GetInChildren<T>());
  }

  /// Announces one fault whose message contains `part`. The test fails if it never comes.
  void ExpectFault(std::string part) { expectedFaults.push_back(std::move(part)); }

  /// Both boot if need be.
  Driver& GetDriver();
  SimulatedDevice& GetDevice() { return GetDriver().GetDevice(); }

 private:
  void OnFault(std::string_view message);
  static void Attempt(const std::function<void()>& action, Here here);

  TemporaryFolder folder;
  std::optional<Driver> driver;
  std::vector<std::string> expectedFaults;
};
