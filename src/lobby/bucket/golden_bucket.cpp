/*
 * Shows the heap that matches the bucket's coins and switches between the idle and shake
 * animations. `Init` sets the heap; after that only the animation is checked, every 300 frames.
 */
#include "lobby/bucket/golden_bucket.h"

#include "lobby/bucket/bucket_handler.h"
#include "platform/animator.h"
#include "platform/frame_clock.h"
#include "platform/scene_object.h"

namespace {

constexpr int kFramesBetweenChecks = 300;

}  // namespace

void GoldenBucket::Init() {
  const int heap = BucketHandler::BucketCoinIconID();
  emptySprite->SetActive(heap < 0);
  // A heap of -1 matches no index, so all the coin sprites are hidden.
  for (int index = 0; index < std::ssize(coinSprites); ++index) coinSprites[index]->SetActive(index == heap);
  CheckAnimation();
}

void GoldenBucket::OnUpdate() {
  if (FrameClock::FrameCount() % kFramesBetweenChecks == 0) CheckAnimation();
}

void GoldenBucket::CheckAnimation() {
  const bool shakes = BucketHandler::BucketMaxedOut() && BucketHandler::CanShowMaxedOutAnim();
  // `exchange` stores the new state and returns the old, so `Play` is called only on a change.
  if (shakes != std::exchange(animating, shakes)) anim->Play(shakes ? kShakeState : kIdleState);
}
