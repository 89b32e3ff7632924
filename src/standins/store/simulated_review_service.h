#pragma once

#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/review_service.h"

/// A review flow with no store behind it: it ends in the next frame, with a line in the log.
class SimulatedReviewService : public ReviewService {
 public:
  std::shared_ptr<const Operation> RequestReviewFlow() override {
    return FinishLater({.reviewInfo = "simulated"});
  }

  std::shared_ptr<const Operation> LaunchReviewFlow(const std::string&) override {
    Log::Info("The store would ask for a review now");
    return FinishLater({});
  }

 private:
  static std::shared_ptr<const Operation> FinishLater(Operation outcome) {
    auto operation = std::make_shared<Operation>(std::move(outcome));
    MainThread::Post({}, [operation] { operation->isDone = true; });
    return operation;
  }
};
