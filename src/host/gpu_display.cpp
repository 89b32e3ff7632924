/*
 * Draws the compositor's rasters as textured quads through an accelerated SDL renderer.
 * `OpenGpuDisplay` returns nothing where that is unavailable, emulated or unable to blend as
 * needed, and the caller can then choose another display. For each frame, `Begin` clears, each
 * `Draw` sets its own clip and blend mode, and `Present` shows the result. A raster's texture is
 * made at its first drawing and kept in the raster itself.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include <SDL.h>
#include <unistd.h>

#include "host/c_handle.h"
#include "host/display.h"

namespace {

using SdlRenderer = CHandle<SDL_Renderer, SDL_DestroyRenderer>;

/// SDL's own blend modes expect colours that are not premultiplied.
SDL_BlendMode PremultipliedBlend(bool additive) {
  // The source is added as it stands, its colour having been multiplied by alpha already; additive
  // drawing leaves what lies below at full strength. The target's alpha is kept in both cases.
  const SDL_BlendFactor below = additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, below, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_Color Premultiplied(Color color) {
  const auto byte = [&](float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value * color.a, 0.0f, 1.0f) * 255));
  };
  // Passing 1 yields alpha alone. Red 0.5 at alpha 0.5 becomes 0.25 * 255, rounded to 64, with an
  // alpha byte of 128.
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

/// Spares a machine without one the tenths of a second that loading an emulated OpenGL takes.
bool HasGpuDevice() {
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                             [](const char* device) { return access(device, F_OK) == 0; });
}

// Needs a current OpenGL context, so it is asked only once the renderer exists. If no name can be
// had, the answer is no.
bool IsEmulated() {
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? getString(kGlRenderer) : nullptr;
  return name && std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software Rasterizer"},
                                     [name](const char* part) { return SDL_strstr(name, part) != nullptr; });
}

class GpuDisplay : public Display {
 public:
  explicit GpuDisplay(SdlRenderer renderer) : renderer(std::move(renderer)) {}

  void Begin(PixelSize) override {
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clearing ignores the clip rectangle that the previous frame's last `Draw` left behind.
    SDL_RenderClear(renderer.get());
  }

  void Draw(Raster& raster, const Blit& blit) override {
    SDL_Texture* texture = TextureOf(raster);
    if (!texture || blit.clip.IsEmpty()) return;

    const auto [width, height] = PixelSize::Of(blit.clip.Size());
    const SDL_Rect clip{static_cast<int>(blit.clip.min.x), static_cast<int>(blit.clip.min.y), width, height};
    SDL_RenderSetClipRect(renderer.get(), &clip);
    SDL_SetTextureBlendMode(texture, PremultipliedBlend(blit.additive));

    const auto corner = [&, color = Premultiplied(blit.tint)](float u, float v) {
      const Vec2 point = blit.toScreen.Map(raster.bitmap.Size().AsVec2() * Vec2{u, v});
      return SDL_Vertex{{point.x, point.y}, color, {u, v}};
    };
    // The corners go round the quad, so the two triangles share the diagonal from 0 to 2.
    const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer.get(), texture, corners.data(), corners.size(), kTriangles.data(),
                       kTriangles.size());
  }

  void Present() override { SDL_RenderPresent(renderer.get()); }

 private:
  SDL_Texture* TextureOf(Raster& raster) {
    if (!raster.upload) {
      const Bitmap& bitmap = raster.bitmap;
      SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STATIC, bitmap.Width(), bitmap.Height());
      // `upload` stays empty, so the next drawing tries again.
      if (!texture) return nullptr;
      // The deleter travels with the pointer. The texture must be let go while the renderer lives,
      // since destroying an SDL renderer frees its textures too.
      raster.upload = std::shared_ptr<SDL_Texture>(texture, SDL_DestroyTexture);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
      SDL_UpdateTexture(texture, nullptr, bitmap.Pixels().data(), bitmap.Pitch());
    }
    return static_cast<SDL_Texture*>(raster.upload.get());
  }

  SdlRenderer renderer;
};

}  // namespace

std::unique_ptr<Display> OpenGpuDisplay(SDL_Window& window) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // A driver asked for by name skips the search for a device, and only `software` is declined.
  if (asked ? std::string_view(asked) == "software" : !HasGpuDevice()) return nullptr;

  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SdlRenderer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer || (!asked && IsEmulated())) return nullptr;
  // Not every SDL driver supports custom blend modes, and this call fails on one that doesn't.
  if (SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend(false)) != 0) return nullptr;
  return std::make_unique<GpuDisplay>(std::move(renderer));
}
