#pragma once

#include <cairo.h>

#include "host/bitmap.h"
#include "host/c_handle.h"
#include "platform/color.h"

using CairoSurface = CHandle<cairo_surface_t, cairo_surface_destroy>;
using CairoContext = CHandle<cairo_t, cairo_destroy>;

/// Shares the bitmap's pixels.
inline CairoSurface SurfaceOver(const Bitmap& bitmap) {
  auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.Pixels().data()));
  return CairoSurface(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, bitmap.Width(),
                                                          bitmap.Height(), bitmap.Pitch()));
}

inline CairoContext DrawOn(Bitmap& bitmap) { return CairoContext(cairo_create(SurfaceOver(bitmap).get())); }

inline void SetColor(cairo_t* cairo, Color color) {
  cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

/// Fades from `top` at the height `topY` to `bottom` at `bottomY`.
inline void SetGradient(cairo_t* cairo, Color top, double topY, Color bottom, double bottomY) {
  const CHandle<cairo_pattern_t, cairo_pattern_destroy> fade(
      cairo_pattern_create_linear(0, topY, 0, bottomY));
  // A clear end takes the other's hue, or the fade would pass through grey.
  if (top.a == 0) top = bottom.WithAlpha(0);
  if (bottom.a == 0) bottom = top.WithAlpha(0);
  cairo_pattern_add_color_stop_rgba(fade.get(), 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(fade.get(), 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cairo, fade.get());
}
