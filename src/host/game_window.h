#pragma once

#include <chrono>
#include <memory>

#include "host/bitmap.h"
#include "host/c_handle.h"

class Display;
class Engine;
class Renderer;
struct SDL_KeyboardEvent;
struct SDL_Window;
union SDL_Event;

/// The game's window: feeds the player's input to the engine, and paints its frames at their rate.
class GameWindow {
 public:
  /// The window stays hidden until `Run`. Throws when there is no display.
  GameWindow(PixelSize size, bool fullscreen);
  ~GameWindow();

  /// In pixels, which on a high-density screen are more than the window's size says.
  PixelSize DrawingSize() const;
  /// Returns when the player closes the window.
  void Run(Engine& engine);

 private:
  using Clock = std::chrono::steady_clock;

  struct Video {
    Video();
    ~Video();
  };
  static void Destroy(SDL_Window* window);

  void SetIcon();
  void RunFrame(Engine& engine);
  void WaitForNextFrame();
  void Handle(const SDL_Event& event, Engine& engine);
  void HandleKey(const SDL_KeyboardEvent& key);
  void SetMinimized(bool value, Engine& engine);
  /// From the window's coordinates to the screen's pixels, y up.
  Vec2 ToScreen(int x, int y) const;

  Video video;
  CHandle<SDL_Window, Destroy> window;
  std::unique_ptr<Display> display;
  std::unique_ptr<Renderer> renderer;  // after the display, whose textures its cache holds
  Clock::time_point lastFrame;
  Clock::time_point nextFrame;
  bool minimized = false;
  bool closed = false;
};
