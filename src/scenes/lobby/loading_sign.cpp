/*
 * Builds two small lobby pieces under a given parent: a row of lettered balls driven by one shared
 * looping animation, and a contact button bound to a Startscene handler.
 */
#include "scenes/lobby/loading_sign.h"

#include "lobby/startscene.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"

SceneObject& BuildLoadingSign(SceneObject& parent, Vec2 position) {
  constexpr std::string_view kLetters = "LOADING";
  constexpr float kPitch = 104;  // the balls never touch, even mid-hop
  constexpr float kStagger = 0.1f;
  constexpr float kHop = 0.5f;

  SceneObject& sign = parent.AddChild("LoadingSign", At::Center(position, {}));
  // One loop lasts 0.1 * 7 + 0.5 = 1.2 seconds. The last ball starts at 0.6 and lands at 1.1, so
  // the row rests for a moment before it repeats.
  Animation& hops = Kit::PlayOnEnable(sign, kStagger * kLetters.size() + kHop).Loop();
  float index = 0;
  for (const char letter : kLetters) {
    // Centres the row on the sign: seven letters rest from -312 to 312. It has to read index
    // before the increment below.
    const Vec2 rest{(index - (kLetters.size() - 1) / 2.0f) * kPitch, 0};
    SceneObject& ball = Kit::AddImage(sign, "balls/standard", At::Center(rest, {96, 96})).Object();
    Kit::AddText(ball, {letter}, Theme::kLabel.Sized(40).Colored(Theme::kInk));
    const float start = kStagger * index++;
    hops.Move(ball, {{start, rest},
                     {start + kHop / 2, rest + Vec2{0, 40}, Ease::OutQuad},
                     {start + kHop, rest, Ease::InQuad}});
  }
  return sign;
}

SceneObject& BuildContactButton(SceneObject& parent) {
  Kit::ButtonSkin& button =
      Kit::AddButton(parent, "contact", {.label = "CONTACT US", .icon = "icons/mail", .textSize = 30},
                     At::BottomRight({-Theme::kMargin, 36}, {310, 80}));
  button.button->onClick.AddListener(&Startscene::OnContactUsPressed);
  return button.Object();
}
