#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/geometry.h"

/// Says where a picture's pixels are to be had; only the host decodes them. Exactly one source is set.
struct Picture {
  std::string name;  ///< Unique: equal names are equal pictures.
  Vec2 size;         ///< In pixels of the source.

  std::filesystem::path file;  ///< A PNG file.
  std::string encoded;         ///< The bytes of a downloaded PNG.
  std::string glyph;           ///< An emoji, such as a flag.
};

using PictureRef = std::shared_ptr<const Picture>;
