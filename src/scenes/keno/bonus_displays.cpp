/*
 * Builds the displays for what is special about a mode. A feature card shows a picture and a few
 * words; the power ball display lays hidden covers over such a card, one for the ball as drawn and
 * one for the ball when caught, with a spark between them. The multiplier display puts a fader and
 * three hidden badges over the board. The builders only store pointers in the paytable or the
 * game, and those decide what shows when.
 */
#include "scenes/keno/bonus_displays.h"

#include "keno/keno_dizovezuz_max.h"
#include "keno/mode_paytables.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/effects.h"

namespace {

// The picture ends at 8 + 128 = 136 and the words begin at 140. The title takes the height from 22
// to 66, where the text starts, so a change to one of these places affects the others.
constexpr LayoutRect kPicturePlace = At::Left({8, 0}, {128, 128});
constexpr LayoutRect kTitlePlace = At::TopEdge(44, {140, 22, 16, 0});
constexpr LayoutRect kTextPlace = At::Fill({140, 66, 16, 18});

void AddWords(SceneObject& card, std::string_view title, std::string_view text, Color accent) {
  Kit::AddText(card, std::string(title), Theme::kHeading.Sized(30).Colored(Lerp(accent, Theme::kWhite, 0.3f)),
               kTitlePlace)
      .Align(HorizontalAlign::Left);
  Kit::AddParagraph(card, std::string(text), Theme::kBody.Sized(27), kTextPlace).Align(HorizontalAlign::Left);
}

/// An opaque card over the feature card, hidden at first.
SceneObject& AddCover(SceneObject& parent, Color rim) {
  SceneObject& cover = Kit::AddPanel(parent, Theme::NeonPlate(rim, Theme::kGlass.radius)).Object();
  cover.SetActive(false);
  return cover;
}

// The figure is a child of the ball, so it pops in together with the picture. It starts empty, for
// the paytable to fill in.
Text& AddBall(SceneObject& cover, const std::string& picture) {
  SceneObject& ball = Kit::AddImage(cover, picture, kPicturePlace).Object();
  Kit::PopIn(ball);
  return Kit::AddText(ball, "", Theme::kFigure.Sized(48).Colored(Theme::kInk));
}

SceneObject& AddSpark(SceneObject& cover, std::string_view picture, Color accent) {
  SceneObject& spark = cover.AddChild("Spark", kPicturePlace);
  spark.SetActive(false);
  Kit::Pulse(Kit::AddGlow(spark, accent, At::Fill(Insets::All(-50))).Object(), 1.3f, 0.2f);
  SceneObject& element = Kit::AddImage(spark, picture).Object();
  // The first and last keys are equal, so the loop repeats without a jump.
  Kit::PlayOnEnable(element, 0.24f)
      .Loop()
      .Scale(element, {{0, 0.9f}, {0.06f, 1.25f}, {0.24f, 0.9f}})
      .Rotate(element, {{0, -8}, {0.12f, 8}, {0.24f, -8}});
  Kit::AddSparkles(spark, At::Fill(), 30);
  return spark;
}

// The picture is the same for each multiplier and only the figure differs; 3 gives "3X". The rays
// come first and the figure last, so the number stays readable over both.
SceneObject& AddMultiplierBadge(SceneObject& parent, int multiplier) {
  SceneObject& badge = parent.AddChild("Multiplier", At::Size(640, 640));
  badge.SetActive(false);
  Kit::PopIn(badge);
  Kit::AddRays(badge, Theme::kGold, At::Fill());
  Kit::AddImage(badge, "modes/dizovezuz_max_emblem", At::Center({0, 90}, {360, 360}));
  Kit::AddText(badge, std::to_string(multiplier) + "X", Theme::kAmount.Sized(220),
               At::Center({0, -150}, {500, 280}));
  return badge;
}

}  // namespace

SceneObject& BuildFeatureCard(SceneObject& parent, const ModeFeature& feature, Color accent,
                              const LayoutRect& place) {
  SceneObject& card = Kit::AddPanel(parent, Theme::TintedGlass(accent), place).Object();
  Kit::AddGlow(card, accent.WithAlpha(0.35f), kPicturePlace);
  Kit::AddImage(card, feature.picture, kPicturePlace).Object().SetScale(0.9f);
  AddWords(card, feature.title, feature.text, accent);
  return card;
}

void BuildPowerBallDisplay(SceneObject& card, PowerBallPaytable& table, std::string_view ball,
                           std::string_view spark, Color accent) {
  // A parent for both covers and the spark. They are hidden one by one as well, so a cover shows
  // only when it and this parent are both active.
  table.bonusUI = &card.AddChild("PowerBall", At::Fill());
  table.bonusUI->SetActive(false);

  SceneObject& plain = AddCover(*table.bonusUI, accent);
  AddWords(plain, "POWER BALL", "Catch it to win\n<color=#ffd23f><b>4X</b></color> as much", accent);
  // The plain ball's figure becomes the first entry and the caught one's the second, if the list
  // was empty before.
  table.bonusUINumbers.push_back(&AddBall(plain, std::string(ball)));
  table.bonusUISpecialSmall = &plain;
  // Lies over the plain cover, in the place of its ball, and under the caught cover, which is
  // added after it.
  table.bonusUISpecialSpark = &AddSpark(*table.bonusUI, spark, accent);

  SceneObject& caught = AddCover(*table.bonusUI, Theme::kGold);
  // Added before the ball, so the rays shine from behind it.
  Kit::AddRays(caught.AddChild("Shine", kPicturePlace), Theme::kGold, At::Fill(Insets::All(-44)));
  // The caught picture's name is made from the plain one, so a ball needs both pictures under the
  // same base name.
  table.bonusUINumbers.push_back(&AddBall(caught, std::string(ball) + "_caught"));
  Kit::AddText(caught, "CAUGHT!", Theme::kHeading.Sized(32), kTitlePlace);
  Kit::Pulse(Kit::AddText(caught, "4X", Theme::kAmount.Sized(104), kTextPlace).Object(), 1.1f, 0.7f);
  table.bonusUISpecial = &caught;
}

void BuildMultiplierDisplay(SceneObject& board, KenoDizovezuzMax& game) {
  // Stays active itself; the fader and the badges are switched off one by one instead.
  game.bonusUI = &board.AddChild("FreeGameMultiplier", At::Fill());
  // Comes before the badges, so it darkens the board but not them.
  game.fader =
      &Kit::AddPanel(*game.bonusUI, Theme::Flat(Theme::kNight.WithAlpha(0.65f), Theme::kGlass.radius))
           .Object();
  game.fader->SetActive(false);
  game.bonusUI3X = &AddMultiplierBadge(*game.bonusUI, 3);
  game.bonusUI4X = &AddMultiplierBadge(*game.bonusUI, 4);
  game.bonusUI5X = &AddMultiplierBadge(*game.bonusUI, 5);
}
