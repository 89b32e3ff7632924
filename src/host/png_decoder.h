#pragma once

#include "host/bitmap.h"
#include "platform/picture.h"

/// The pixels of a picture's file or downloaded bytes. Empty when they can't be read.
Bitmap DecodePng(const Picture& picture);
