/*
 * Sizes, inspects, rescales and saves pixel buffers, with pixman for the scaling and cairo for the
 * PNG output.
 */
#include "host/bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "host/cairo_support.h"
#include "host/pixman_support.h"

PixelSize PixelSize::Of(Vec2 size) {
  // A length of 0.3 rounds to 0 and is raised to 1, so that no side is empty.
  const auto round = [](float length) { return static_cast<int>(std::max(1L, std::lround(length))); };
  return {round(size.x), round(size.y)};
}

bool Bitmap::IsOpaque() const {
  // Alpha is the top byte, so one comparison tests it whatever the colour is. An empty bitmap
  // counts as opaque.
  return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >= 0xff000000; });
}

Bitmap Bitmap::Resampled(PixelSize target) const {
  // Interpolation skips pixels when it shrinks to less than half, and averages exactly when it halves.
  const auto previousStep = [](int from, int to) { return from > to * 2 ? to * 2 : to; };
  // Works back from the target by doubling, each axis by itself, until one step from the original
  // is enough. A width of 1000 shrinks to 100 by way of 800, 400 and 200.
  const PixelSize larger{previousStep(size.width, target.width), previousStep(size.height, target.height)};
  if (larger == target) return target == size ? *this : Interpolated(target);
  return Resampled(larger).Interpolated(target);
}

Bitmap Bitmap::Interpolated(PixelSize target) const {
  Bitmap result(target);
  const PixmanImage source = ImageOver(*this);
  // The transform leads from result pixels back to source pixels, hence source over target: 2 when
  // the size halves.
  SetSampling(source, {{size.AsVec2().x / target.AsVec2().x, 0}, {0, size.AsVec2().y / target.AsVec2().y}},
              PIXMAN_FILTER_BILINEAR);
  // Samples past the border repeat the edge pixel; otherwise the edges would blend with clear
  // pixels.
  pixman_image_set_repeat(source.get(), PIXMAN_REPEAT_PAD);
  pixman_image_composite32(PIXMAN_OP_SRC, source.get(), nullptr, ImageOver(result).get(), 0, 0, 0, 0, 0, 0,
                           target.width, target.height);
  return result;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  if (cairo_surface_write_to_png(SurfaceOver(*this).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(fmt::format("can't write {}", file.string()));
  }
}
