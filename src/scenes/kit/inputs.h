#pragma once

#include <string>

#include "platform/chooser.h"
#include "platform/scroll_area.h"
#include "platform/text_input.h"
#include "scenes/kit/buttons.h"

namespace Kit {

/// A clipped list that scrolls along one axis. Its `content` has a `LinearLayout` and grows with its
/// children; a vertical list stretches them to its width and shows a scroll bar.
ScrollArea& AddScrollList(SceneObject& parent, std::string name, Axis axis, float spacing,
                          const LayoutRect& place);

TextInput& AddTextInput(SceneObject& parent, std::string name, std::string placeholder,
                        const LayoutRect& place);

Chooser& AddChooser(SceneObject& parent, std::string name, const LayoutRect& place);

/// An on-off switch. It changes nothing by itself: its owner shows one of its two looks.
struct Switch {
  ButtonSkin& skin;
  SceneObject& on;
  SceneObject& off;
};
Switch AddSwitch(SceneObject& parent, std::string name, const LayoutRect& place);

/// The keyboard: a bar over the screen, shown while a `KeyboardSession` is open.
SceneObject& AddInputBar(SceneObject& root);

}  // namespace Kit
