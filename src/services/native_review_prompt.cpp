/*
 * Asks the review service for a review flow and, if that succeeds, launches it, in a routine that
 * the singleton component runs.
 */
#include "services/native_review_prompt.h"

#include "foundation/singleton.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/review_service.h"
#include "platform/services.h"

namespace {

constexpr int kLowestApiLevel = 21;

Routine Finish(std::shared_ptr<const ReviewService::Operation> operation) {
  while (!operation->isDone) co_await NextFrame{};
  if (!operation->error.empty()) Log::Error("Android In-App-Review Error: " + operation->error);
}

}  // namespace

void NativeReviewPrompt::OnStart() { BecomeSingleton(instance, this); }

void NativeReviewPrompt::Show() {
  // The level is 0 off Android, so this check also stops other platforms.
  if (instance && Services::Get<Device>().info.apiLevel >= kLowestApiLevel)
    instance->StartRoutine(ShowAndroidInAppReview());
}

Routine NativeReviewPrompt::ShowAndroidInAppReview() {
  auto& reviews = Services::Get<ReviewService>();
  const auto request = reviews.RequestReviewFlow();
  co_await Finish(request);
  // The launch needs the reviewInfo of a request that succeeded; after a failed one, which Finish
  // has logged, the routine ends.
  if (request->error.empty()) co_await Finish(reviews.LaunchReviewFlow(request->reviewInfo));
}
