#pragma once

#include <memory>
#include <string>

/// The store's in-app review flow. A service. It never tells whether the player rated.
class ReviewService {
 public:
  /// Filled in on the main thread, in a later frame.
  struct Operation {
    bool isDone = false;
    std::string error;       ///< The name of an error code; empty for none.
    std::string reviewInfo;  ///< The answer to a request.
  };

  virtual ~ReviewService() = default;

  virtual std::shared_ptr<const Operation> RequestReviewFlow() = 0;
  virtual std::shared_ptr<const Operation> LaunchReviewFlow(const std::string& reviewInfo) = 0;
};
