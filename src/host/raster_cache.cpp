/*
 * Looks rasters up through a map of list iterators, and drops them at the end of a frame from the
 * front of two lists, which stay sorted by last use because a raster found in a later frame moves
 * to the back of the settled one.
 */
#include "host/raster_cache.h"

namespace {

// A raster made on trial in frame 10 and not asked for again goes at the end of frame 18 at the
// latest.
constexpr int kTrialFrames = 8;
constexpr std::size_t kEntryOverhead = 256;

std::size_t BytesOf(const Raster& raster) { return raster.bitmap.Pixels().size_bytes() + kEntryOverhead; }

}  // namespace

Raster* RasterCache::Find(Key key) {
  const auto found = index.find(key);
  if (found == index.end()) return nullptr;

  Entry& entry = *found->second;
  if (entry.lastUsed != frame) {
    // Splicing moves the node itself, so the iterator in the index and references already handed
    // out stay valid.
    settled.splice(settled.end(), entry.onTrial ? onTrial : settled, found->second);
    entry.onTrial = false;
    entry.lastUsed = frame;
  }
  return &entry.raster;
}

Raster& RasterCache::Insert(Key key, Raster raster, Stay stay) {
  ++missCount;
  bytes += BytesOf(raster);
  const bool trial = stay == Stay::IfUsedAgain;
  Entries& entries = trial ? onTrial : settled;
  index[key] = entries.insert(entries.end(), {key, std::move(raster), frame, trial});
  return entries.back().raster;
}

void RasterCache::EndFrame() {
  while (!onTrial.empty() && onTrial.front().lastUsed <= frame - kTrialFrames) DropOldest(onTrial);
  // What this frame has drawn stays even over the budget: the next would only have to draw it again.
  for (Entries* entries : {&onTrial, &settled}) {
    while (bytes > budgetBytes && !entries->empty() && entries->front().lastUsed < frame) {
      DropOldest(*entries);
    }
  }
  ++frame;
}

void RasterCache::DropOldest(Entries& entries) {
  // Counts on the bitmap having kept the size it had in Insert.
  bytes -= BytesOf(entries.front().raster);
  index.erase(entries.front().key);
  entries.pop_front();
}
