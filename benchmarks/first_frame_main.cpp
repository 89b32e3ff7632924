// Starts the game on a new profile, paints its first frame and quits; the frame benchmark times it.
//
// `first-frame --lobby` goes on, painting each frame, until the lobby stands, and prints how long after the
// launch of the process the first frame and the lobby came. A frame counts as at least a sixtieth of a
// second, as on a display, so the figure for the lobby holds the simulated waits as well as the work.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include "driver/driver.h"
#include "frame_times.h"
#include "lobby/loader.h"
#include "platform/log.h"
#include "platform/scene_manager.h"

namespace {

constexpr double kShortestFrame = 1.0 / 60;
constexpr double kLongestWait = 30;

/// Seconds since the kernel started this process, to the hundredth.
double SecondsSinceLaunch() {
  std::ifstream stat("/proc/self/stat");
  const std::string line(std::istreambuf_iterator<char>(stat), {});
  // The fields after the command's name, which stands in parentheses; the start time is the 22nd field.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int index = 3; index <= 22; ++index) fields >> field;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

bool LobbyStands() {
  return SceneManager::ActiveSceneName() == Loader::SceneName(Loader::LoadTarget::Lobby) &&
         !Loader::IsChanging();
}

int ToLobby() {
  Log::SetPrintThreshold(LogType::Error);
  Driver driver({});
  FrameTimes frames(driver);
  driver.Start();
  frames.Paint();
  const double firstFrame = SecondsSinceLaunch();

  double lobby = firstFrame;
  int count = 0;
  while (!LobbyStands()) {
    if (lobby > firstFrame + kLongestWait) return fmt::print(stderr, "the lobby never came\n"), 1;
    const auto begin = std::chrono::steady_clock::now();
    frames.Run();
    lobby += std::max(kShortestFrame,
                      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    ++count;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  fmt::print(
      "first frame {:.2f} s after the launch, lobby {:.2f} s, after {} more frames; at most {:.0f} MB\n",
      firstFrame, lobby, count, static_cast<double>(usage.ru_maxrss) / 1024);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--lobby") return ToLobby();
  Driver driver({});
  driver.Start();
  Driver::Paint();
}
