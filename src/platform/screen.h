#pragma once

#include "platform/event.h"
#include "platform/geometry.h"

/// The size of the window's drawing area, in pixels.
class Screen {
 public:
  static inline Event<> OnResized;

  static int Width() { return width; }
  static int Height() { return height; }
  static Vec2 Size() { return {static_cast<float>(width), static_cast<float>(height)}; }

  /// For the host.
  static void Resize(int newWidth, int newHeight);

 private:
  static inline int width = 1280;
  static inline int height = 720;
};
