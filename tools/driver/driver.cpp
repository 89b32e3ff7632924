/*
 * Turns gestures and waits into input events and engine frames. Ordinary frames get their length
 * from `Pass`: simulated time takes it as given, while real time sleeps and then measures. The
 * constructor picks the web and sets the clock before it hands both to the `App`, and keeps only a
 * plain pointer to the device.
 */
#include "driver/driver.h"

#include <stdexcept>
#include <thread>

#include "driver/screen_reader.h"
#include "foundation/globals_accessor.h"
#include "foundation/qb_player_prefs.h"
#include "host/curl_http.h"
#include "host/desktop_device.h"
#include "host/renderer.h"
#include "host/software_compositor.h"
#include "platform/canvas.h"
#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/scene_manager.h"
#include "platform/screen.h"

namespace {

using Kind = InputEvent::Kind;

constexpr int kDragSteps = 12;
constexpr double kTimeTolerance = 1e-6;

/// Keeps a simulated run the same on every machine.
class UnreachableWeb : public Http {
  void Start(HttpRequest, Callback onDone) override { onDone({.error = "A simulated game reaches no web"}); }
};

// A target of 30 gives 1/30 s; zero or a negative target counts as 60.
double FrameSeconds() { return 1.0 / (FrameClock::targetFrameRate > 0 ? FrameClock::targetFrameRate : 60); }

}  // namespace

Driver::Driver(LaunchOptions options) {
  if (options.profile.empty()) options.profile = temporaryProfile.emplace().Path();

  auto simulated = std::make_unique<SimulatedDevice>();
  device = simulated.get();
  std::unique_ptr<Http> http = std::make_unique<UnreachableWeb>();
  if (!options.server.empty()) {
    http = std::make_unique<CurlHttp>();
    device->epoch = DesktopDevice::SystemTime();
  }
  // Comes after the server's case, so that a given time wins over the system's.
  if (options.now) device->epoch = *options.now;
  lastFrame = std::chrono::steady_clock::now();
  app = std::make_unique<App>(std::move(options), std::move(simulated), std::move(http));
}

void Driver::Start() {
  app->Start();
  if (!SceneManager::ActiveScene()) throw std::runtime_error("the first scene could not be loaded");
}

// In real time the result is what really passed since the last call. For a frame of 1/60 s, if 5
// ms have gone by, it sleeps for about 12 ms more; if 50 ms have, it doesn't sleep and returns
// about 0.05.
double Driver::Pass(double seconds) {
  if (!RunsInRealTime()) return seconds;
  std::this_thread::sleep_until(lastFrame + std::chrono::duration<double>(seconds));
  const auto now = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
}

void Driver::RunFrame() { app->GetEngine().RunFrame(Pass(FrameSeconds())); }

void Driver::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds) {
  // In real time, the pause since the last command is no part of the wait.
  if (RunsInRealTime()) RunFrame();
  // The tolerance absorbs rounding: if 30 frames of 1/60 s add up to a hair less than 0.5, a wait
  // of 0.5 s still doesn't run a 31st. The condition is tested before the deadline, so even a
  // timeout of 0 checks it once.
  const double deadline = FrameClock::RealTime() + timeoutSeconds - kTimeTolerance;
  while (!condition()) {
    if (FrameClock::RealTime() >= deadline) return false;
    RunFrame();
  }
  return true;
}

void Driver::Hold(std::string_view name, double seconds) {
  const Vec2 point = ScreenReader::Locate(name, ScreenReader::Gesture::Press);
  Input::Push({Kind::PointerDown, point});
  RunFrame();
  // Press and release get a frame each even when `seconds` is 0, as for a tap.
  Wait(seconds);
  Input::Push({Kind::PointerUp, point});
  RunFrame();
}

void Driver::Drag(std::string_view name, Vec2 pixels) {
  const Vec2 start = ScreenReader::Locate(name, ScreenReader::Gesture::Drag);
  Input::Push({Kind::PointerDown, start});
  RunFrame();
  for (int step = 1; step <= kDragSteps; ++step) {
    // Measured from the start, not from the previous step, so rounding doesn't add up and step 12
    // lands on the full distance. A drag of 120 pixels moves 10 per frame.
    Input::Push({Kind::PointerMove, start + pixels * (static_cast<float>(step) / kDragSteps)});
    RunFrame();
  }
  Input::Push({Kind::PointerUp, start + pixels});
  RunFrame();
}

void Driver::Back() {
  Input::Push({Kind::Back});
  RunFrame();
  RunFrame();  // the key is up again
}

void Driver::Type(std::string text) {
  if (!Keyboard::Current()) throw std::runtime_error("no input is open");
  Input::Push({.kind = Kind::Text, .text = std::move(text)});
  RunFrame();
  Input::Push({Kind::Enter});
  RunFrame();
}

void Driver::Away(double seconds) {
  Engine& engine = app->GetEngine();
  // Counts the pause since the last command as time played, not as part of the absence.
  if (RunsInRealTime()) RunFrame();
  engine.SetAway(true);
  seconds = Pass(seconds);

  // The clock follows the frames, but must already be right for the callbacks of the return.
  const TimeSpan absence = TimeSpan::FromSeconds(seconds);
  device->epoch = device->epoch + absence;
  engine.IdleWhileAway();
  engine.SetAway(false);
  // The next frame brings the absence in by its own length. Without this step an hour away would
  // move the clock by two.
  device->epoch = device->epoch - absence;
  engine.RunFrame(seconds);
}

std::string Driver::Get(const std::string& key) { return Quillbrook::Utils::QBPlayerPrefs::GetString(key); }

void Driver::Set(const std::string& key, const std::string& value) {
  GlobalsAccessor::SetUsingEncryption(true);  // or a first start would write the default over it
  Quillbrook::Utils::QBPlayerPrefs::SetString(key, value);
}

// Runs no frame, so taking a picture doesn't move the game on.
Bitmap Driver::Paint() {
  SoftwareCompositor compositor;
  Renderer renderer(compositor, Renderer::Motion::Still);
  renderer.BeginFrame({Screen::Width(), Screen::Height()});
  Canvas::PaintAll(renderer);
  renderer.EndFrame();
  return compositor.Frame();
}
