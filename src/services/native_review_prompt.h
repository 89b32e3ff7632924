#pragma once

#include "platform/component.h"

/// Runs the store's in-app review flow. An error is only logged.
class NativeReviewPrompt : public Component {
 public:
  static inline Ref<NativeReviewPrompt> instance;

  /// Does nothing on a device without that flow.
  static void Show();

 private:
  void OnStart() override;
  static Routine ShowAndroidInAppReview();
};
