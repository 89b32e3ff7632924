/*
 * Reads a PNG through libpng's simplified interface straight into a bitmap of premultiplied 32-bit
 * ARGB pixels; a failure at either step of the reading gives an empty bitmap.
 */
#include "host/png_decoder.h"

#include <bit>

#include <png.h>

#include "host/c_handle.h"

namespace {

constexpr png_uint_32 kLongestSide = 8192;

void Premultiply(Bitmap& bitmap) {
  for (std::uint32_t& pixel : bitmap.Pixels()) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0xff) continue;
    // Rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    const auto channel = [&](int shift) { return ((pixel >> shift & 0xff) * alpha + 127) / 255 << shift; };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
}

}  // namespace

Bitmap DecodePng(const Picture& picture) {
  png_image image{.version = PNG_IMAGE_VERSION};
  const bool begun = picture.encoded.empty() ? png_image_begin_read_from_file(&image, picture.file.c_str())
                                             : png_image_begin_read_from_memory(
                                                   &image, picture.encoded.data(), picture.encoded.size());
  const CHandle<png_image, png_image_free> reading(&image);
  // Only the header has been read so far, so an oversized picture is turned down before its pixels
  // are allocated.
  if (!begun || image.width > kLongestSide || image.height > kLongestSide) return {};

  Bitmap bitmap({static_cast<int>(image.width), static_cast<int>(image.height)});
  // Either order of bytes in memory reads as 0xAARRGGBB, which Premultiply takes apart.
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  if (!png_image_finish_read(&image, nullptr, bitmap.Pixels().data(), 0, nullptr)) return {};
  Premultiply(bitmap);
  return bitmap;
}
