#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>

#include "host/raster.h"

/// Keeps rasters within a budget, dropping the least recently used. One that no second frame asks for is
/// dropped soon, so that a counting text or a growing bar never pushes out what stands still.
class RasterCache {
 public:
  using Key = std::uint64_t;
  enum class Stay { IfUsedAgain, Long };

  explicit RasterCache(std::size_t budgetBytes) : budgetBytes(budgetBytes) {}

  /// The result is valid until `EndFrame`.
  template <class Rasterize>
  Raster& Get(Key key, Rasterize rasterize, Stay stay = Stay::IfUsedAgain) {
    Raster* found = Find(key);
    return found ? *found : Insert(key, rasterize(), stay);
  }

  void EndFrame();

  std::size_t Bytes() const { return bytes; }
  /// How many rasters have been made so far.
  std::size_t MissCount() const { return missCount; }

 private:
  struct Entry {
    Key key;
    Raster raster;
    std::int64_t lastUsed;
    bool onTrial;
  };
  using Entries = std::list<Entry>;  // the least recently used first

  Raster* Find(Key key);
  Raster& Insert(Key key, Raster raster, Stay stay);
  void DropOldest(Entries& entries);

  std::size_t budgetBytes;
  std::size_t bytes = 0;
  std::size_t missCount = 0;
  std::int64_t frame = 0;
  Entries onTrial;
  Entries settled;
  std::unordered_map<Key, Entries::iterator> index;
};
