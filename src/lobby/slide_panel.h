#pragma once

#include "platform/pointer_target.h"
#include "platform/scene_object.h"

class ScrollArea;

/// The panel on which the side menu and the settings slide in, and can be dragged out again.
class SlidePanel : public PointerTarget {
 public:
  enum class SnapType { Open, Close };

  /// From when a panel begins to open until it begins to close.
  static inline bool IsActive = false;

  bool rightToLeft = false;
  SceneObject* fader = nullptr;
  SceneObject* menu = nullptr;
  /// Open at half its width; closed at 0, or at its whole width for a panel from the right.
  SceneObject* contentHolder = nullptr;
  SceneObject* closeButton = nullptr;
  ScrollArea* scrollArea = nullptr;  ///< Optional: moves `contentHolder` under the finger.
  float ratio = 0.5f;                ///< The close button's offset, as a share of the menu's width.
  Event<> OnClosed;

  void Show() { SnapMenu(SnapType::Open); }
  void Hide();
  void SnapMenu(SnapType type);
  void ChangeSizeForLargeScreen();

  bool TakesDrags() const override { return true; }

 private:
  void OnDestroy() override;
  void OnBeginDrag(const PointerEvent& event) override { beginDragPositionX = event.pressPosition.x; }
  void OnEndDrag(const PointerEvent& event) override;
  void EndSnap(bool opened);

  float beginDragPositionX = 0;
  bool isOpen = false;
  bool isClosing = false;
  bool largeScreenChecked = false;
};
