#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/geometry.h"

struct PixelSize {
  int width = 0;
  int height = 0;

  /// Rounded, and at least one pixel each way.
  static PixelSize Of(Vec2 size);

  bool operator==(const PixelSize&) const = default;
  Vec2 AsVec2() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

/// Premultiplied ARGB pixels, row by row from the top.
class Bitmap {
 public:
  Bitmap() = default;
  /// Starts out clear.
  explicit Bitmap(PixelSize size) : size(size), pixels(static_cast<std::size_t>(size.width) * size.height) {}

  PixelSize Size() const { return size; }
  int Width() const { return size.width; }
  int Height() const { return size.height; }
  int Pitch() const { return size.width * 4; }
  bool IsEmpty() const { return pixels.empty(); }
  bool IsOpaque() const;

  std::span<std::uint32_t> Pixels() { return pixels; }
  std::span<const std::uint32_t> Pixels() const { return pixels; }
  std::span<std::uint32_t> Row(int y) { return Pixels().subspan(RowStart(y), size.width); }
  std::span<const std::uint32_t> Row(int y) const { return Pixels().subspan(RowStart(y), size.width); }

  /// A stretched copy in which every pixel of the original counts, however much it shrinks.
  Bitmap Resampled(PixelSize target) const;
  /// Throws when the file can't be written.
  void SavePng(const std::filesystem::path& file) const;

 private:
  std::size_t RowStart(int y) const { return static_cast<std::size_t>(y) * size.width; }
  Bitmap Interpolated(PixelSize target) const;

  PixelSize size;
  std::vector<std::uint32_t> pixels;
};
