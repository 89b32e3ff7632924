/*
 * Opens the one popup through its static instance, which must be set before Show.
 */
#pragma once

#include "foundation/standard_popup.h"

/// Explains the golden bucket.
class GoldenBucketInfoPopup : public StandardPopup {
 public:
  static inline Ref<GoldenBucketInfoPopup> instance;

  static void Show() { instance->InternalShow(); }
};
