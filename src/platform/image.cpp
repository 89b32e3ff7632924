/*
 * Fits a picture to the rectangle it is given, in its own proportions or stretched, and hands the
 * painter the adjusted placement.
 */
#include "platform/image.h"

#include "platform/painter.h"
#include "platform/resources.h"

void Image::SetPicture(std::string_view pictureName) { picture = Resources::LoadPicture(pictureName); }

void Image::Paint(Painter& painter, Placement placement) const {
  if (!picture) return;
  if (fit != Fit::Stretch) {
    const Vec2 room = placement.rect.Size();
    // For a room of 200 by 100 and a picture of 100 by 100 the ratios are 2 and 1, so contain is 1
    // and cover is 2.
    const auto [contain, cover] = std::minmax({room.x / picture->size.x, room.y / picture->size.y});
    if (fit == Fit::Cover) {
      // Cropping uses the original rectangle, so it must come before the rectangle grows.
      placement.clip = placement.clip.Intersection(placement.toScreen.MapBounds(placement.rect));
    }
    placement.rect =
        Rect::Around(placement.rect.Center(), picture->size * (fit == Fit::Cover ? cover : contain));
  }
  placement.tint = placement.tint * color;
  painter.DrawPicture(*picture, placement);
}
