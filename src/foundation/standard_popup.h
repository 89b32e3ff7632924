#pragma once

#include <vector>

#include "platform/component.h"

/// The base of the modal screens. A popup sits switched off in its scene; its static `Show` prepares the
/// content and calls `InternalShow`. One that closes on the back key tests that itself, in `OnLateUpdate`.
class StandardPopup : public Component {
 public:
  /// Raised at the end of every `Hide`.
  static inline Event<> OnClosed;
  /// Raising it hides every open popup.
  static inline Event<> OnCloseAllStandardPopups;

  SceneObject* contentHolder = nullptr;  ///< Optional: the panel that scales in.
  SceneObject* fader = nullptr;          ///< Optional: what dims the screen behind the panel.
  bool isFullScreenPopup = false;        ///< Scales in without overshooting, which would bare the edges.

  static bool AnyPopupOpen() { return !openPopups.empty(); }

  virtual void InternalShow();
  virtual void Hide();
  virtual void OnCloseButtonPressed();
  virtual bool SceneObjectActive() const;

 protected:
  /// In place of `OnEnable` and `OnDisable`. An override calls the base first, or is never listed as open.
  virtual void OnActivated();
  virtual void OnDeactivated();

  /// No popup has opened since this one.
  bool IsFrontmost() const { return !openPopups.empty() && openPopups.back() == this; }

  /// Set from a close press until the popup has hidden.
  bool blocker = false;

 private:
  void OnEnable() final { OnActivated(); }
  void OnDisable() final { OnDeactivated(); }

  static inline std::vector<Ref<StandardPopup>> openPopups;
};
