#pragma once

#include <string_view>

#include "platform/graphic.h"
#include "platform/picture.h"

/// Shows a picture.
class Image : public Graphic {
 public:
  enum class Fit {
    Contain,  ///< As large as fits in the rectangle, in its own proportions.
    Cover,    ///< As small as covers the rectangle, in its own proportions, and cropped to it.
    Stretch,
  };

  Image() = default;
  explicit Image(std::string_view pictureName) { SetPicture(pictureName); }

  PictureRef picture;
  Fit fit = Fit::Contain;

  void SetPicture(std::string_view pictureName);
  void Paint(Painter& painter, Placement placement) const override;
};
