#pragma once

#include <pixman.h>

#include "host/bitmap.h"
#include "host/c_handle.h"

using PixmanImage = CHandle<pixman_image_t, pixman_image_unref>;

/// Shares the bitmap's pixels.
inline PixmanImage ImageOver(const Bitmap& bitmap, pixman_format_code_t format = PIXMAN_a8r8g8b8) {
  auto* pixels = const_cast<std::uint32_t*>(bitmap.Pixels().data());
  return PixmanImage(
      pixman_image_create_bits(format, bitmap.Width(), bitmap.Height(), pixels, bitmap.Pitch()));
}

/// `toImage` maps a point of the destination to the point of the image that is shown there.
inline void SetSampling(const PixmanImage& image, const Transform& toImage, pixman_filter_t filter) {
  const auto fixed = [](float value) { return static_cast<pixman_fixed_t>(std::lround(value * 65536.0)); };
  const pixman_transform_t matrix{{{fixed(toImage.xAxis.x), fixed(toImage.yAxis.x), fixed(toImage.origin.x)},
                                   {fixed(toImage.xAxis.y), fixed(toImage.yAxis.y), fixed(toImage.origin.y)},
                                   {0, 0, pixman_fixed_1}}};
  pixman_image_set_transform(image.get(), &matrix);
  pixman_image_set_filter(image.get(), filter, nullptr, 0);
}
