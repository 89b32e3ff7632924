#pragma once

#include "foundation/standard_popup.h"
#include "platform/scene_object.h"

/// A developer's screen. No player opens one, so it is an empty object until it is first shown.
class DebugPopup : public StandardPopup {
 public:
  /// Builds the screen below the popup's object, and sets the popup's references.
  Template screenTemplate;

  void InternalShow() final {
    if (screenTemplate) Object().Instantiate(std::exchange(screenTemplate, nullptr));
    StandardPopup::InternalShow();
    Refresh();
  }

 protected:
  virtual void Refresh() = 0;
};
