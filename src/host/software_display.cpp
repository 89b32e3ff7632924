/*
 * Shows frames composed in memory by copying them onto the window's own surface. Begin, Draw and
 * End go straight to the compositor; Present closes the frame, converts its pixels to the window's
 * format and puts the result on the screen.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "host/display.h"
#include "host/software_compositor.h"

namespace {

class SoftwareDisplay : public Display {
 public:
  explicit SoftwareDisplay(SDL_Window& window) : window(window) {}

  void Begin(PixelSize size) override { compositor.Begin(size); }
  void Draw(Raster& raster, const Blit& blit) override { compositor.Draw(raster, blit); }
  void End() override { compositor.End(); }

  void Present() override {
    compositor.End();
    // Asked for anew with each frame, because SDL invalidates the surface when the window is
    // resized.
    SDL_Surface* surface = SDL_GetWindowSurface(&window);
    if (!surface) return;
    const Bitmap& frame = compositor.Frame();
    // Copies only the overlap, so neither buffer is overrun: an 800 wide frame on a 640 wide
    // surface is cut at 640.
    SDL_ConvertPixels(std::min(frame.Width(), surface->w), std::min(frame.Height(), surface->h),
                      SDL_PIXELFORMAT_XRGB8888, frame.Pixels().data(), frame.Pitch(), surface->format->format,
                      surface->pixels, surface->pitch);
    SDL_UpdateWindowSurface(&window);
  }

 private:
  SDL_Window& window;
  SoftwareCompositor compositor;
};

}  // namespace

std::unique_ptr<Display> OpenSoftwareDisplay(SDL_Window& window) {
  // X11 takes pixels directly; left alone, SDL would send them through the OpenGL that was just turned down.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Has to follow the hint, which SDL reads when it sets up the surface. Failing here lets the
  // caller know at once, while Present would just skip its frames.
  if (!SDL_GetWindowSurface(&window)) throw std::runtime_error(std::string("can't draw: ") + SDL_GetError());
  return std::make_unique<SoftwareDisplay>(window);
}
