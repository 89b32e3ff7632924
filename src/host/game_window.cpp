/*
 * Opens the SDL window and runs the game's main loop in it. Each turn of `Run` either paints a
 * frame and sleeps until the next is due, or idles while the window is minimized, and then drains
 * SDL's events. `Handle` turns those into `Input` events, which wait there for the engine, and
 * into changes of the window's own state. Construction goes in order: SDL's video, the window, a
 * display for it, and the renderer on that display.
 */
#include "host/game_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

#include "host/display.h"
#include "host/renderer.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "platform/services.h"

namespace {

using Kind = InputEvent::Kind;

constexpr const char* kTitle = "Starnolia";
constexpr PixelSize kSmallestWindow{480, 270};
constexpr int kIdleMilliseconds = 500;

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

[[noreturn]] void ThrowSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Input methods and their pop-ups stay off while nothing takes text.
void FollowKeyboard() {
  // Checked after each frame, but SDL is called only when the wanted state differs from the
  // present one.
  const bool wanted = Keyboard::Current() != nullptr;
  if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

GameWindow::Video::Video() {
  // Left to choose, SDL would settle for a driver that shows nothing.
  if (!IsSet("SDL_VIDEODRIVER")) {
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!wayland && !IsSet("DISPLAY")) {
      throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    // The list is tried in order, so a Wayland session falls back to X11 if SDL can't use Wayland.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "wayland,x11" : "x11");
  }
  SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL would otherwise hold the screen saver off from the start, before `SetSleepTimeout` has
  // asked for it.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowSdlError("can't open the display");
}

GameWindow::Video::~Video() { SDL_Quit(); }

GameWindow::GameWindow(PixelSize size, bool fullscreen) {
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                size.height, flags));
  if (!window) ThrowSdlError("can't open a window");

  display = OpenGpuDisplay(*window);
  if (!display) display = OpenSoftwareDisplay(*window);
  renderer = std::make_unique<Renderer>(*display);

  // The minimum never exceeds the size asked for: a window of 400 by 300 gets a minimum of 400 by
  // 270.
  SDL_SetWindowMinimumSize(window.get(), std::min(size.width, kSmallestWindow.width),
                           std::min(size.height, kSmallestWindow.height));
  SetIcon();
}

GameWindow::~GameWindow() = default;

void GameWindow::Destroy(SDL_Window* window) { SDL_DestroyWindow(window); }

void GameWindow::SetIcon() {
  const PictureRef picture = Resources::LoadPicture("brand/icon");
  if (!picture) return;
  const CHandle<SDL_Surface, SDL_FreeSurface> icon(IMG_Load(picture->file.c_str()));
  if (icon) SDL_SetWindowIcon(window.get(), icon.get());
}

PixelSize GameWindow::DrawingSize() const {
  PixelSize size;
  SDL_GetWindowSizeInPixels(window.get(), &size.width, &size.height);
  return size;
}

void GameWindow::Run(Engine& engine) {
  // Both start at the present, so that the first frame sees almost no time elapsed.
  lastFrame = nextFrame = Clock::now();
  RunFrame(engine);  // unseen, so that the window never stands empty while the first pictures load
  SDL_ShowWindow(window.get());
  while (!closed) {
    if (minimized) {
      // Given no place to put the event, SDL leaves it in the queue for the poll below. Any event
      // ends the wait early, so a restored window reacts at once.
      SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
      engine.IdleWhileAway();
    } else {
      RunFrame(engine);
      WaitForNextFrame();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
  }
}

void GameWindow::RunFrame(Engine& engine) {
  const Clock::time_point now = Clock::now();
  // The exchange stores this frame's start and yields the last one's, so the time includes the
  // sleep between them. After a spell minimized, it spans the whole absence.
  const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
  const PixelSize size = DrawingSize();
  // Done before the frame begins, so that the engine and the renderer work with the same size.
  if (size != PixelSize{Screen::Width(), Screen::Height()})
    Guarded([size] { Screen::Resize(size.width, size.height); });
  renderer->BeginFrame(size);
  engine.RunFrame(elapsed.count(), renderer.get());
  display->Present();
  renderer->EndFrame();
  FollowKeyboard();
}

void GameWindow::WaitForNextFrame() {
  // A rate of zero or less means no limit here.
  if (FrameClock::targetFrameRate <= 0) return;
  const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / FrameClock::targetFrameRate;
  // A late frame is not made up for by hurrying the following ones.
  nextFrame = std::max(nextFrame + period, Clock::now());
  // With a period of 16 ms, a frame due at 116 ms but ready at 130 moves the due time to 130: this
  // returns at once, and the next is due at 146.
  std::this_thread::sleep_until(nextFrame);
}

void GameWindow::Handle(const SDL_Event& event, Engine& engine) {
  switch (event.type) {
    case SDL_QUIT: closed = true; break;
    case SDL_WINDOWEVENT:
      // The flags are read afresh on any window event, whatever its kind, and a hidden window
      // counts as minimized.
      SetMinimized(SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN), engine);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      Input::Push({event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                   ToScreen(event.button.x, event.button.y)});
      break;
    case SDL_MOUSEMOTION: Input::Push({Kind::PointerMove, ToScreen(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEWHEEL:
      // Both axes become one number: 1 up and 0.25 to the right give 0.75.
      Input::Push({Kind::Wheel, ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                   event.wheel.preciseY - event.wheel.preciseX});
      break;
    case SDL_KEYDOWN: HandleKey(event.key); break;
    case SDL_TEXTINPUT: Input::Push({.kind = Kind::Text, .text = event.text.text}); break;
    default: break;
  }
}

void GameWindow::HandleKey(const SDL_KeyboardEvent& key) {
  // A held key counts once, except Backspace, which goes on deleting.
  if (key.repeat && key.keysym.sym != SDLK_BACKSPACE) return;
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Input::Push({Kind::Back});
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Input::Push({Kind::Enter});
    case SDLK_BACKSPACE: return Input::Push({Kind::Backspace});
    case SDLK_v:
      if (key.keysym.mod & KMOD_CTRL && Keyboard::Current()) {
        Input::Push({.kind = Kind::Text, .text = Services::Get<Device>().Clipboard()});
      }
      return;
    case SDLK_F11: {
      // The desktop fullscreen flag contains this bit, so the test recognises the mode that is set
      // below.
      const bool isFullscreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
      SDL_SetWindowFullscreen(window.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      return;
    }
    default: return;
  }
}

void GameWindow::SetMinimized(bool value, Engine& engine) {
  // Window events often repeat the same state; the engine hears of changes only.
  if (std::exchange(minimized, value) != value) engine.SetAway(value);
}

Vec2 GameWindow::ToScreen(int x, int y) const {
  PixelSize size;
  SDL_GetWindowSize(window.get(), &size.width, &size.height);
  // SDL counts y downwards from 0, so in a window 270 high the top row becomes 269, and the half
  // moves the point to the middle of its pixel, 269.5.
  const Vec2 point = PixelSize{x, size.height - 1 - y}.AsVec2() + Vec2{0.5f, 0.5f};
  // One factor, taken from the widths, serves both axes: a window 960 wide with a screen of 1920
  // pixels doubles the point.
  return point * (Screen::Size().x / size.AsVec2().x);
}
