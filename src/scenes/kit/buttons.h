#pragma once

#include <string>
#include <string_view>

#include "platform/button.h"
#include "scenes/kit/widgets.h"

namespace Kit {

/// What a button is for decides its colour.
enum class Tone {
  Violet,  ///< Anything ordinary.
  Gold,    ///< The main action.
  Green,   ///< Buy, or on.
  Cyan,    ///< Information.
  Pink,    ///< An accent.
  Red,     ///< Close, stop, delete.
};

/// Gives a `Button` its normal, pressed and disabled looks.
class ButtonSkin : public Component {
 public:
  Button* button = nullptr;
  SceneObject* face = nullptr;  ///< Moves with a press; put the button's contents here.
  Panel* panel = nullptr;       ///< None for a pressable.
  Text* label = nullptr;
  Text* caption = nullptr;
  Image* icon = nullptr;

  /// Adds a listener to the button: a method of `owner`, or a lambda that belongs to it.
  template <class T, class Function>
  ButtonSkin& OnClick(T& owner, Function function) {
    button->onClick.AddListener(&owner, std::move(function));
    return *this;
  }

  void SetTone(Tone value);

 private:
  void OnEnable() override;
  void Show();

  Tone tone = Tone::Violet;
};

struct ButtonFace {
  std::string label;
  std::string_view icon;  ///< A picture, left of the label or alone.
  Tone tone = Tone::Violet;
  float textSize = 44;
  float radius = 26;
};

/// A raised button. `name` is what the driver taps.
ButtonSkin& AddButton(SceneObject& parent, std::string name, const ButtonFace& face, const LayoutRect& place);

/// A raised button with a small second line below its label or its icon.
ButtonSkin& AddCaptionedButton(SceneObject& parent, std::string name, const ButtonFace& face,
                               std::string caption, const LayoutRect& place);

/// A round button with one of icons/.
ButtonSkin& AddIconButton(SceneObject& parent, std::string name, std::string_view icon,
                          const LayoutRect& place, Tone tone = Tone::Violet);

/// A button with a look of the caller's own, such as a card: its `face` shrinks when pressed and fades when
/// disabled.
ButtonSkin& AddPressable(SceneObject& parent, std::string name, const LayoutRect& place);

}  // namespace Kit
