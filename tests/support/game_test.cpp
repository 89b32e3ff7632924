/*
 * Plays a game through a `Driver` made on first use, and turns what goes wrong into test results.
 * Gestures and most waits run inside `Attempt`, which adds the caller's place and the screen's
 * content to a runtime error. Logged exceptions reach `OnFault`, which strikes off an announced
 * fault or fails the test, and `TearDown` reports the announced ones that never came.
 * `EarlierSession` forks before the first boot, so that the parent's static state stays unused.
 */
#include "support/game_test.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include "lobby/popups/claim_gift_popup.h"
#include "lobby/wheel/login_rewards_handler.h"
#include "platform/log.h"

namespace {

// Stays true after `Quit`, because the static state of a finished game can't be used for another
// one.
bool processHasBooted = false;

std::string DescribeScreen() {
  return fmt::format("\n  scene: {}\n  texts: {}\n  buttons: {}", SceneManager::ActiveSceneName(),
                     ScreenReader::Texts(), fmt::join(ScreenReader::Buttons(), " "));
}

bool AnyTextContains(std::string_view part) {
  return std::ranges::any_of(ScreenReader::Texts(), [part](const std::string& text) {
    return text.find(part) != std::string::npos;
  });
}

}  // namespace

GameTest::GameTest() {
  options.seed = 1;
  ClaimGiftPopup::wasShownThisSession = true;  // or the reminder would cover every first game
  options.profile = folder.Path() / "profile";
  Log::SetPrintThreshold(LogType::Warning);
  Log::OnMessage.AddListener(this, [this](std::string_view message, LogType type) {
    if (type == LogType::Exception) OnFault(message);
  });
}

void GameTest::TearDown() {
  // Quits before the check, so that a fault logged during shutdown can still meet its
  // announcement.
  Quit();
  for (const std::string& part : std::exchange(expectedFaults, {})) {
    ADD_FAILURE() << "The expected fault never came: " << part;
  }
}

void GameTest::OnFault(std::string_view message) {
  // One fault uses up one announcement, the first whose text it contains: two calls of
  // `ExpectFault("lost")` need two faults.
  const auto expected = std::ranges::find_if(
      expectedFaults, [message](const std::string& part) { return message.find(part) != std::string::npos; });
  if (expected == expectedFaults.end()) {
    ADD_FAILURE() << "Unexpected fault: " << message;
  } else {
    expectedFaults.erase(expected);
  }
}

void GameTest::Boot() {
  if (driver) return;
  if (std::exchange(processHasBooted, true)) {
    throw std::logic_error(
        "this process has already run a game; use CTest, --gtest_filter or EarlierSession");
  }
  driver.emplace(options);
}

Driver& GameTest::GetDriver() {
  Boot();
  return *driver;
}

void GameTest::Start() { GetDriver().Start(); }

void GameTest::EarlierSession(const std::function<void()>& play, Ending ending) {
  if (processHasBooted) throw std::logic_error("an earlier session must come before this process boots");
  const std::filesystem::path clockFile = folder.Path() / "clock";

  // Output still in the buffers would be copied by the fork and printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    try {
      play();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    // Must come before `TearDown`: that resets the driver, and `GetDevice` would then try to boot
    // a second time and throw. A `play` that has quit by itself leaves no clock.
    if (driver) std::ofstream(clockFile) << GetDevice().UtcNow().Ticks();
    // After a crash the driver is never destroyed, and announced faults that didn't come are not
    // reported.
    if (ending == Ending::Quit) GameTest::TearDown();
    std::fflush(nullptr);
    // Skips destructors, among them that of `folder`, which the parent still needs. It flushes
    // nothing either, hence the flush above.
    _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }

  int status = -1;
  if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) {
    throw std::runtime_error("the earlier session failed");
  }
  // Without a readable clock file the extraction fails, and `options.now` keeps its value.
  if (std::int64_t ticks = 0; std::ifstream(clockFile) >> ticks) options.now = DateTime(ticks);
}

void GameTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) GetDriver().RunFrame();
}

// Catches runtime errors only. The `logic_error` of a second boot passes through unchanged, since
// no screen would explain it.
void GameTest::Attempt(const std::function<void()>& action, Here here) {
  try {
    action();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(
        fmt::format("{}:{}: {}{}", here.file_name(), here.line(), error.what(), DescribeScreen()));
  }
}

void GameTest::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds, Here here) {
  Attempt(
      [&] {
        if (!GetDriver().WaitUntil(condition, timeoutSeconds)) {
          throw std::runtime_error(fmt::format("still waiting after {} s", timeoutSeconds));
        }
      },
      here);
}

void GameTest::WaitForScene(std::string_view name, double timeoutSeconds, Here here) {
  // Capturing the view is enough here, as the condition runs only while this call lasts.
  WaitUntil([name] { return SceneName() == name; }, timeoutSeconds, here);
}

void GameTest::WaitForText(std::string_view text, double timeoutSeconds, Here here) {
  WaitUntil([text] { return AnyTextContains(text); }, timeoutSeconds, here);
}

void GameTest::WaitForButton(std::string_view name, double timeoutSeconds, Here here) {
  WaitUntil([name] { return ScreenReader::CanTap(name); }, timeoutSeconds, here);
}

void GameTest::Hold(std::string_view name, double seconds, Here here) {
  Attempt([&] { GetDriver().Hold(name, seconds); }, here);
}

void GameTest::Drag(std::string_view name, Vec2 pixels, Here here) {
  Attempt([&] { GetDriver().Drag(name, pixels); }, here);
}

void GameTest::Type(std::string text, Here here) {
  Attempt([&] { GetDriver().Type(text); }, here);
}

testing::AssertionResult GameTest::Shows(std::string_view text) {
  return testing::AssertionResult(AnyTextContains(text)) << DescribeScreen();
}

testing::AssertionResult GameTest::CanTap(std::string_view name) {
  return testing::AssertionResult(ScreenReader::CanTap(name)) << DescribeScreen();
}

void GameTest::StartInLobby() {
  Start();
  WaitForButton("claim");
  Tap("claim");
  WaitForButton("continue");
  Tap("continue");
  WaitForButton("mode-Classic");
  LoginRewardsHandler::SetLastClaimedDay(LoginRewardsHandler::Today());
}
