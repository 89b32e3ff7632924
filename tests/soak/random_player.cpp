/*
 * Plays the game by chance, drawing each gesture, target and pause from one seeded generator. Step
 * makes a gesture, chosen from the buttons on the screen at that moment, and then lets simulated
 * time pass. Note records each action for the report and for comparing two runs, so an added,
 * removed or reordered draw changes the rest of a seed's story. FindTheWayOut draws nothing and
 * works through a fixed list of buttons instead.
 */
#include "soak/random_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "driver/screen_reader.h"
#include "foundation/globals_accessor.h"
#include "platform/keyboard.h"
#include "platform/scene_manager.h"

namespace {

constexpr std::size_t kTrailLength = 40;
/// Long enough that a series of free games, which plays itself and can't be left, ends within the presses.
constexpr double kSecondsBetweenPresses = 5;

/// What a player could press but this one leaves alone: another account's coins are not this one's to count.
constexpr std::array kUntouchable{"facebook-login", "facebook-logout", "apple-login", "delete", "debug-"};

/// The ways back, in the order they are tried. A reward that must be taken is left by taking it.
constexpr std::array kWaysOut{"close", "stop", "home", "continue", "ok", "claim", "collect"};

bool IsUntouchable(const std::string& name) {
  return std::ranges::any_of(kUntouchable, [&name](std::string_view part) { return name.starts_with(part); });
}

std::vector<std::string> Reachable() {
  std::vector<std::string> buttons = ScreenReader::Buttons();
  std::erase_if(buttons, IsUntouchable);
  return buttons;
}

// The scene's name alone is not enough: the mode button must also be within reach, which it isn't
// while a popup covers it.
bool InTheLobby() {
  return SceneManager::ActiveSceneName() == "Lobby" && ScreenReader::CanTap("mode-Classic");
}

}  // namespace

// Uniform in the logarithm, so `low` must be above 0. Spread(1, 1200) falls below 35, about the
// square root of 1200, half of the time.
double RandomPlayer::Spread(double low, double high) {
  return std::exp(Uniform(std::log(low), std::log(high)));
}

// Gesture calls this before it acts, so the balance noted beside a tap is the one that the tap
// found. The story takes its copy before the text is moved into the trail.
void RandomPlayer::Note(std::string what) {
  what = fmt::format("{} [{} {:.2f}]", what, SceneManager::ActiveSceneName(), GlobalsAccessor::Cash());
  story.push_back(what);
  trail.push_back(std::move(what));
  if (trail.size() > kTrailLength) trail.pop_front();
}

std::string RandomPlayer::Trail() const {
  std::string text;
  for (const std::string& step : trail) text += "\n    " + step;
  return text;
}

// A button may vanish or be covered between the choice and the press. Such a miss is noted and
// play goes on, while exceptions of other types end the run.
void RandomPlayer::Step() {
  try {
    Gesture();
  } catch (const std::runtime_error& error) {
    Note(fmt::format("  (missed: {})", error.what()));
  }
  driver.Wait(Spread(0.05, 2));
}

void RandomPlayer::Gesture() {
  const std::vector<std::string> buttons = Reachable();
  // Needs at least one button, since `size() - 1` would wrap around on an empty list. The callers
  // check that first.
  const auto any = [&] {
    return buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(die)];
  };
  // One roll is held against rising limits, so each share is the distance to the limit before: 62%
  // taps, 8% holds, 6% drags, 6% back, 2% away, 4% network and 12% waits. An open keyboard takes
  // the first 30% from the taps. Without buttons, the rolls below 0.76 fall through to back.
  const double roll = Uniform(0, 1);

  if (Keyboard::Current() && roll < 0.3) {
    const std::string text =
        std::array{"Lucky", "", "Zoë 🍀",
                   "a very long name for anyone to have"}[std::uniform_int_distribution<>(0, 3)(die)];
    Note("type " + text);
    return driver.Type(text);
  }
  if (roll < 0.62 && !buttons.empty()) {
    const std::string name = any();
    Note("tap " + name);
    return driver.Tap(name);
  }
  if (roll < 0.70 && !buttons.empty()) {
    const std::string name = any();
    const double seconds = Uniform(0.2, 2.5);
    Note(fmt::format("hold {} {:.2f}", name, seconds));
    return driver.Hold(name, seconds);
  }
  if (roll < 0.76 && !buttons.empty()) {
    const std::string name = any();
    // Braces fix the order of the two draws, x before y, which the same story for the same seed
    // depends on.
    const Vec2 pixels{static_cast<float>(Uniform(-500, 500)), static_cast<float>(Uniform(-500, 500))};
    Note(fmt::format("drag {} {:.0f} {:.0f}", name, pixels.x, pixels.y));
    return driver.Drag(name, pixels);
  }
  if (roll < 0.82) {
    Note("back");
    return driver.Back();
  }
  if (roll < 0.84) {
    // Now and then long enough for a new day.
    const double seconds = Uniform(0, 1) < 0.1 ? Spread(3600, 30 * 3600) : Spread(1, 1200);
    secondsAway += seconds;
    Note(fmt::format("away {:.0f}", seconds));
    return driver.Away(seconds);
  }
  if (roll < 0.88) {
    bool& online = driver.GetDevice().online;
    online = !online;
    return Note(online ? "online" : "offline");
  }
  const double seconds = Spread(0.2, 30);
  Note(fmt::format("wait {:.1f}", seconds));
  driver.Wait(seconds);
}

bool RandomPlayer::FindTheWayOut(int mostPresses) {
  driver.GetDevice().online = true;
  for (int press = 0; press < mostPresses; ++press) {
    if (InTheLobby()) return true;
    // Takes the first name in the list's order that can be tapped, wherever it is on the screen.
    const auto way =
        std::ranges::find_if(kWaysOut, [](const char* name) { return ScreenReader::CanTap(name); });
    try {
      if (way == kWaysOut.end()) {
        Note("  way out: back");
        driver.Back();
      } else {
        Note(fmt::format("  way out: {}", *way));
        driver.Tap(*way);
      }
    } catch (const std::runtime_error& error) {
      Note(fmt::format("  (missed: {})", error.what()));
    }
    driver.Wait(kSecondsBetweenPresses);
  }
  // The loop looks before each press, so the last press still needs its own check.
  return InTheLobby();
}
