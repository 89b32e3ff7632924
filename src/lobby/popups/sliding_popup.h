#pragma once

#include "foundation/standard_popup.h"

class SlidePanel;

/// A popup on a slide panel, whose object it shares. It is never listed among the open popups; the game
/// screen asks `SlidePanel::IsActive` about it.
class SlidingPopup : public StandardPopup {
 public:
  SlidePanel* slidePanel = nullptr;
  SceneObject* blocker = nullptr;  ///< Keeps taps from the screen behind the panel.

  void InternalShow() override;
  void Hide() override;

 protected:
  void OnActivated() override;
  void OnDeactivated() override {}

 private:
  void OnLateUpdate() override;
};
