#pragma once

#include <memory>

#include "host/compositor.h"

struct SDL_Window;

/// A compositor whose frames go to a window.
class Display : public Compositor {
 public:
  virtual void Present() = 0;
};

/// Nothing when the machine has no GPU. OpenGL that the CPU emulates counts as none, being slower than
/// compositing directly, unless SDL_RENDER_DRIVER asks for it.
std::unique_ptr<Display> OpenGpuDisplay(SDL_Window& window);
std::unique_ptr<Display> OpenSoftwareDisplay(SDL_Window& window);
