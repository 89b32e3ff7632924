#pragma once

#include <string>

#include "scenes/kit/buttons.h"

namespace Kit {

struct PopupLook {
  std::string title;  ///< Without one there is no title plate.
  Vec2 size{1000, 620};
  bool closable = true;
  PanelStyle sheet = Theme::kSheet;
};

/// A dimmed screen with a sheet in its middle, switched off.
struct PopupFrame {
  SceneObject& root;
  SceneObject& fader;
  SceneObject& sheet;  ///< What scales in.
  SceneObject& body;   ///< The sheet inside its margins and below its title.
  Text* title;
  ButtonSkin* close;  ///< Named "close".
};

PopupFrame AddPopupFrame(SceneObject& parent, std::string name, const PopupLook& look);

/// Puts a `StandardPopup` on a frame and wires the two.
template <class Popup>
Popup& AddPopup(const PopupFrame& frame) {
  auto& popup = frame.root.Add<Popup>();
  popup.contentHolder = &frame.sheet;
  popup.fader = &frame.fader;
  if (frame.close) frame.close->OnClick(popup, &Popup::OnCloseButtonPressed);
  return popup;
}

/// A centred row for a popup's buttons, along the bottom of its body. Give each `ButtonPlace()`.
SceneObject& AddButtonRow(const PopupFrame& frame);
constexpr LayoutRect ButtonPlace(float width = Theme::kButtonSize.x) {
  return At::Size(width, Theme::kButtonSize.y);
}
/// The part of a popup's body above its button row.
constexpr LayoutRect kAboveButtons = At::Fill({.bottom = Theme::kButtonSize.y + Theme::kGap});

}  // namespace Kit
