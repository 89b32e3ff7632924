// What a frame costs at 1280x720 with no GPU.

#include <array>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/renderer.h"
#include "host/software_compositor.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/image.h"
#include "platform/panel.h"
#include "platform/scene_manager.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace {

// Engine time moves on by this fixed step, however long a frame takes to run, so each run animates
// through the same moments.
constexpr double kFrame = 1.0 / 60;
// These frames run before the timed loop, so what the renderer caches on first painting is not
// charged to the result.
constexpr int kWarmUpFrames = 10;

constexpr TextStyle kNumber = TextStyle{.family = "League Spartan", .weight = 700, .size = 44}.Shadowed();
constexpr PanelStyle kGlass{.radius = 24,
                            .shadow = Color::Black(0.5f),
                            .shadowBlur = 20,
                            .shadowDrop = 6,
                            .top = Color::White(0.2f),
                            .bottom = Color::White(0.05f),
                            .rimTop = Color::White(0.6f),
                            .rimWidth = 2};

/// Changes its object in every frame.
class Mover : public Component {
 public:
  using Step = std::function<void(SceneObject&, float time)>;
  explicit Mover(Step step) : step(std::move(step)) {}

 private:
  // The step gets the time since the start, not the time since the last frame, so a pose depends
  // on the clock alone and no error adds up.
  void OnUpdate() override { step(Object(), static_cast<float>(FrameClock::Time())); }

  Step step;
};

void Turn(SceneObject& object, float time) { object.rotation = time * 40; }
// The scale swings between 1.0 and 1.2, about once in 1.26 s (2π / 5), so the popup and what it
// holds seldom keep a size from one frame to the next.
void Pulse(SceneObject& object, float time) { object.SetScale(1.1f + 0.1f * std::sin(time * 5)); }
// The text differs from that of the frame before: frame 10 shows 1370 and frame 11 shows 1507. The
// object must already have its Text, because the pointer is not checked.
void Count(SceneObject& object, float) {
  object.Get<Text>()->SetText(std::to_string(FrameClock::FrameCount() * 137));
}
// The width runs from 100 to 900 while the height stays at 40.
void Grow(SceneObject& object, float time) { object.SetSizeDelta({500 + 400 * std::sin(time), 40}); }

// Rows go down, so their y is negative. The minus applies before the integer division, which
// rounds towards zero: index 13 in 10 columns gives column 3 and row -1, which a pitch of {112,
// 100} turns into {336, -100}.
Vec2 GridPoint(int index, int columns, Vec2 pitch) {
  return Vec2{static_cast<float>(index % columns), static_cast<float>(-index / columns)} * pitch;
}

void BuildCrowd(SceneObject& canvas) {
  // Of 50 groups of 100 objects, 6 are active; each has 10 objects that update.
  for (int index = 0; index < 50; ++index) {
    SceneObject& group = canvas.AddChild("group");
    group.SetActive(index < 6);
    // The group itself is the hundredth object, hence 99 members. Members 0, 10 and so on to 90
    // get a Mover.
    for (int member = 0; member < 99; ++member) {
      SceneObject& object = group.AddChild("member", At::Size(100, 100));
      object.Add<Image>("cells/default");
      if (member % 10 == 0) object.Add<Mover>(Turn);
    }
  }
}

void BuildBoard(SceneObject& canvas) {
  canvas.AddChild("backdrop", At::Fill()).Add<Image>("backdrops/night").fit = Image::Fit::Cover;
  for (int index = 0; index < 80; ++index) {
    // A cell of 106 by 94 on a pitch of 112 by 100 leaves a gap of 6 both ways.
    SceneObject& cell =
        canvas.AddChild("cell", At::TopLeft(Vec2{400, -140} + GridPoint(index, 10, {112, 100}), {106, 94}));
    cell.Add<Image>("cells/default");
    cell.AddChild("number", At::Fill()).Add<Text>(kNumber, std::to_string(index + 1));
  }
  SceneObject& counter = canvas.AddChild("counter", At::Top({0, -20}, {600, 90}));
  // The Text has to be added before the Mover, whose step looks it up in every frame.
  counter.Add<Text>(kNumber.Sized(72).Outlined(Color::Black()));
  counter.Add<Mover>(Count);
}

void BuildCelebration(SceneObject& canvas) {
  BuildBoard(canvas);
  for (int index = 0; index < 30; ++index) {
    // Two columns of 15 rows flank the board: they cover x from 20 to 360 and from 1560 to 1900,
    // while the cells lie between 400 and 1514.
    SceneObject& row =
        canvas.AddChild("row", At::TopLeft(Vec2{20, -30} + GridPoint(index, 2, {1540, 68}), {340, 60}));
    row.Add<Panel>(kGlass);
    row.AddChild("ball", At::Left({}, {56, 56})).Add<Image>("balls/standard");
    row.AddChild("prize", At::Fill()).Add<Text>(kNumber, std::to_string(index * 2500));
  }
  canvas.AddChild("dimmer", At::Fill())
      .Add<Panel>(PanelStyle{.top = Color::Black(), .bottom = Color::Black()})
      .color.a = 0.7f;

  SceneObject& rays = canvas.AddChild("rays", At::Size(1400, 1400));
  auto& light = rays.Add<Image>("effects/rays");
  light.additive = true;
  light.color = Color::Hex(0xffcc33);
  rays.Add<Mover>(Turn);

  SceneObject& popup = canvas.AddChild("popup", At::Size(1100, 700));
  popup.Add<Panel>(kGlass);
  popup.Add<Mover>(Pulse);
  popup.AddChild("logo", At::Top({}, {700, 300})).Add<Image>("brand/logo");
  popup.AddChild("title", At::Size(900, 140)).Add<Text>(kNumber.Sized(120), "BIG WIN");
  SceneObject& bar = popup.AddChild("bar", At::Bottom({0, 60}, {500, 40}));
  bar.Add<Panel>(kGlass);
  bar.Add<Mover>(Grow);
}

void BuildWheel(SceneObject& canvas) {
  BuildBoard(canvas);
  SceneObject& wheel = canvas.AddChild("wheel", At::Size(960, 960));
  wheel.Add<Image>("coins/coin");
  wheel.Add<Mover>(Turn);
}

// Registers the builder under a fixed name and loads it. The function pointer is captured by
// value, so it stays valid even if the scene is built after this returns. Both callers create
// their Engine first.
void Load(void (*build)(SceneObject&)) {
  SceneManager::Register("Benchmark", [build](SceneObject& root) {
    SceneObject& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    build(canvas);
  });
  SceneManager::LoadScene("Benchmark");
}

/// 5,000 objects, 600 of them active. The target is 50 µs.
void UnpaintedFrame(benchmark::State& state) {
  Engine engine;
  Load(BuildCrowd);
  // One untimed frame keeps the work of a scene's first frame out of the figures.
  engine.RunFrame(kFrame);
  for ([[maybe_unused]] auto step : state) engine.RunFrame(kFrame);
}

void PaintedFrame(benchmark::State& state, void (*build)(SceneObject&)) {
  Engine engine;
  SoftwareCompositor compositor;
  // Declared after the compositor that it draws with, so it is destroyed before it.
  Renderer renderer(compositor);
  const auto runFrame = [&] {
    renderer.BeginFrame({Screen::Width(), Screen::Height()});
    engine.RunFrame(kFrame, &renderer);
    renderer.EndFrame();
  };
  Load(build);
  for (int frame = 0; frame < kWarmUpFrames; ++frame) runFrame();
  for ([[maybe_unused]] auto step : state) runFrame();
  state.counters["cacheMB"] = static_cast<double>(renderer.Cache().Bytes()) / (1 << 20);
}

/// A new process on a new profile, up to its first painted frame and its exit. The target is 0.5 s, of which
/// opening the window takes a share that only a display can show.
void FirstFrame(benchmark::State& state) {
  // The program is looked for beside this executable, so the benchmark can be started from any
  // working directory.
  std::string program = std::filesystem::canonical("/proc/self/exe").replace_filename("first-frame");
  const std::array<char*, 2> arguments{program.data(), nullptr};
  for ([[maybe_unused]] auto step : state) {
    pid_t child = 0;
    // It starts as a failure, so a spawn that never happened is reported like a child that crashed
    // or returned an error.
    int status = -1;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0)
      waitpid(child, &status, 0);
    if (status != 0) return state.SkipWithError("first-frame failed");
  }
}

}  // namespace

// The work is done in a child process, which this process's CPU time would leave out, so real time
// is measured.
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(UnpaintedFrame)->Unit(benchmark::kMicrosecond);
// 80 numbered cells and a counting text. The target is 4 ms.
BENCHMARK_CAPTURE(PaintedFrame, Board, BuildBoard)->Unit(benchmark::kMillisecond);
// The heaviest screens, which must leave room for presenting within a sixtieth of a second.
BENCHMARK_CAPTURE(PaintedFrame, Celebration, BuildCelebration)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintedFrame, Wheel, BuildWheel)->Unit(benchmark::kMillisecond);
