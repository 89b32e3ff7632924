/*
 * Assembles the welcome gift popup on a shared frame: decoration at the back, then the amount,
 * then one button wired to the popup component, and confetti last on the frame's root. The frame
 * is not closable, so the claim button is the way out that this view offers.
 */
#include "scenes/lobby/welcome_bonus_view.h"

#include "foundation/number_converter.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/popup_frame.h"

WelcomeBonusPopup& BuildWelcomeBonusPopup(SceneObject& canvas) {
  const Kit::PopupFrame frame = Kit::AddPopupFrame(
      canvas, "WelcomeBonus", {.title = "WELCOME TO STARNOLIA", .size = {1060, 820}, .closable = false});
  auto& popup = Kit::AddPopup<WelcomeBonusPopup>(frame);

  Kit::AddRays(frame.body, Theme::kGold, At::Top({0, 50}, {600, 600}));
  Kit::AddText(frame.body, "A gift to get you started. Good luck!", Theme::kBody.Sized(42), At::TopEdge(56));
  SceneObject& chest = Kit::AddImage(frame.body, "rewards/chest", At::Top({0, -66}, {370, 370})).Object();
  Kit::Bob(chest, 8);
  Kit::AddSparkles(frame.body, At::Top({0, -80}, {700, 320}), 8);
  // The amount is formatted from the popup's own constant, so the text follows when kCoins
  // changes.
  Kit::AddText(frame.body, NumberConverter::NumberToCoinString(WelcomeBonusPopup::kCoins),
               Theme::kAmount.Sized(112), At::Bottom({0, 124}, {800, 130}));

  Kit::ButtonSkin& claim =
      Kit::AddButton(Kit::AddButtonRow(frame), "claim",
                     {.label = "CLAIM", .tone = Kit::Tone::Gold, .textSize = 52}, Kit::ButtonPlace(440));
  claim.OnClick(popup, &WelcomeBonusPopup::ClaimButtonPressed);
  Kit::Pulse(claim.Object(), 1.04f);
  Kit::AddConfetti(frame.root, At::Size(700, 0));
  return popup;
}
