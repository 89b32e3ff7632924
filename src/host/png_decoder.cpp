#include "host/png_decoder.h"

#include <cstring>
#include <string_view>

#include "host/cairo_support.h"

namespace {

cairo_status_t ReadFromMemory(void* closure, unsigned char* out, unsigned length) {
  auto& bytes = *static_cast<std::string_view*>(closure);
  if (length > bytes.size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, bytes.data(), length);
  bytes.remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Bitmap DecodePng(const Picture& picture) {
  std::string_view bytes = picture.encoded;
  const CairoSurface decoded(bytes.empty()
                                 ? cairo_image_surface_create_from_png(picture.file.c_str())
                                 : cairo_image_surface_create_from_png_stream(ReadFromMemory, &bytes));
  if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) return {};

  Bitmap bitmap(
      {cairo_image_surface_get_width(decoded.get()), cairo_image_surface_get_height(decoded.get())});
  const CairoContext cairo = DrawOn(bitmap);
  cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cairo.get(), decoded.get(), 0, 0);
  cairo_paint(cairo.get());
  return bitmap;
}
