/*
 * Provides the widgets shared by the offer, gift and rating popups: icon sets, lit prize pictures,
 * tags, timers and buttons. AddPrize builds on AddStage, which supplies the light and the motion.
 * The text and button helpers return the inner part that callers fill or bind, not the panel
 * around it, so a caller who wants the panel has to go through the parent.
 */
#include "scenes/lobby/shop/sale_widgets.h"

#include <algorithm>

#include "platform/resources.h"
#include "scenes/kit/effects.h"

namespace Sale {

CoinIconIdSelector::Icons PackIcons() {
  CoinIconIdSelector::Icons icons;
  // Writes into existing elements and does not grow the container, so Icons needs room for at
  // least as many entries as kPackPictures. The order of the pictures is kept.
  std::ranges::transform(kPackPictures, icons.begin(), &Resources::LoadPicture);
  return icons;
}

std::array<PictureRef, 4> OfferIcons() {
  return {Resources::LoadPicture("rewards/offer_1"), Resources::LoadPicture("rewards/offer_2"),
          Resources::LoadPicture("rewards/offer_3"), Resources::LoadPicture("rewards/offer_4")};
}

// Returns the inner Prize object, so whatever the caller adds bobs while the rays behind it stay
// in place. The rays reach a quarter beyond each side: a stage of 540 gets rays 810 across.
SceneObject& AddStage(SceneObject& parent, Color light, const LayoutRect& place) {
  SceneObject& stage = parent.AddChild("Stage", place);
  Kit::AddRays(stage, light, At::Span({-0.25f, -0.25f}, {1.25f, 1.25f}));
  SceneObject& prize = stage.AddChild("Prize", At::Fill());
  Kit::Bob(prize, 8);
  Kit::AddSparkles(stage, At::Fill(), 7);
  return prize;
}

Image& AddPrize(SceneObject& parent, std::string_view picture, Color light, const LayoutRect& place) {
  return Kit::AddImage(AddStage(parent, light, place), picture);
}

// Returns the empty text inside the tag. The side inset grows with the text, 25 for a size of 50,
// to keep it off the rounded ends.
Text& AddBonusTag(SceneObject& parent, float textSize, const LayoutRect& place) {
  constexpr PanelStyle kTag{.radius = Theme::kPill,
                            .shadow = Color::Black(0.35f),
                            .shadowBlur = 8,
                            .shadowDrop = 3,
                            .top = Color::Hex(0xff4d8d),
                            .bottom = Color::Hex(0xc4068f),
                            .gloss = 0.18f,
                            .rimTop = Theme::kPaleGold,
                            .rimBottom = Theme::kDeepGold,
                            .rimWidth = 2};
  return Kit::AddText(Kit::AddPanel(parent, kTag, place).Object(), "", Theme::kHeading.Sized(textSize),
                      At::Fill(Insets::Sides(textSize / 2, 2)));
}

Text& AddTimer(SceneObject& parent, float textSize, const LayoutRect& place) {
  SceneObject& pill = Kit::AddPanel(parent, Theme::Rounded(Theme::kWell, Theme::kPill), place).Object();
  // Sizes follow the text. At 38 the clock runs from 15.2 to 53.2 and the text starts at 60.8, so
  // the two keep clear at other sizes as well.
  Kit::AddImage(pill, "icons/clock", At::Left({textSize * 0.4f, 0}, {textSize, textSize}), Theme::kCyan);
  return Kit::AddText(pill, "", Theme::kHeading.Sized(textSize),
                      At::Fill({textSize * 1.6f, 2, textSize * 0.5f, 2}));
}

// The dots hold the label's place until a caller sets the real text through the returned skin's
// label.
Kit::ButtonSkin& AddBuyButton(SceneObject& parent, std::string name, float textSize,
                              const LayoutRect& place) {
  return Kit::AddButton(parent, std::move(name),
                        {.label = "…", .tone = Kit::Tone::Green, .textSize = textSize}, place);
}

// Stands at the bottom centre of its parent with a fixed width of 460, so a long label has to fit
// that. The gentle pulse is part of the button.
Kit::ButtonSkin& AddMainButton(SceneObject& parent, std::string name, std::string label) {
  Kit::ButtonSkin& button = Kit::AddButton(
      parent, std::move(name), {.label = std::move(label), .tone = Kit::Tone::Gold, .textSize = 50},
      At::Bottom({}, {460, Theme::kButtonSize.y}));
  Kit::Pulse(button.Object(), 1.04f);
  return button;
}

}  // namespace Sale
