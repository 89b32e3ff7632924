/*
 * Builds the two sheets that announce the start and the end of free games. Both go through
 * AddAnnouncement, which makes the hidden root, the shared decoration and an animator with an in
 * and an out state. The two builders then add their own lines to the returned sheet, and store in
 * the overlay component the texts that it fills at run time. When the out animation has run, it
 * calls back into the overlay.
 */
#include "scenes/keno/free_game_overlays.h"

#include "keno/bonus_game_finish_overlay.h"
#include "keno/bonus_game_start_overlay.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/effects.h"

namespace {

constexpr float kInSeconds = 0.4f;
constexpr float kOutSeconds = 0.3f;

// The lines of the sheet, from the top.
constexpr LayoutRect kLeadPlace = At::Center({0, 140}, {900, 110});
constexpr LayoutRect kAmountPlace = At::Center({0, -10}, {900, 240});
constexpr LayoutRect kUnitPlace = At::Center({0, -160}, {900, 100});
// The offset of 46 is half the height of 92, so the ribbon straddles the sheet's lower edge.
constexpr LayoutRect kRibbonPlace = At::Bottom({0, -46}, {860, 92});
constexpr LayoutRect kConfettiPlace = At::Size(700, 100);
constexpr TextStyle kAmountStyle = Theme::kAmount.Sized(210);
constexpr TextStyle kUnitStyle = Theme::kTitle.Sized(80);

template <class Overlay>
struct Announcement {
  Overlay& overlay;
  SceneObject& sheet;
};

// `Overlay` must offer `anim`, `kOutState` and `OutAnimationFinished()`. The fade acts on the root
// and so takes the dimmer along, while the scale acts on the content alone; scaling the root would
// pull the dimmer's edges into view. On the way in the fade is complete after 0.2 s, halfway
// through the 0.4 s of growth.
template <class Overlay>
Announcement<Overlay> AddAnnouncement(SceneObject& parent, std::string name, std::string_view emblem,
                                      Color accent) {
  SceneObject& root = parent.AddChild(std::move(name), At::Fill());
  root.SetActive(false);
  Kit::AddDimmer(root);

  SceneObject& content = root.AddChild("Content", At::Center({0, -100}, {1040, 560}));
  Kit::AddRays(content, accent, At::Top({0, 450}, {760, 760}));
  SceneObject& sheet = Kit::AddPanel(content, Theme::Neon(Theme::kSheet, Theme::kGold)).Object();
  Kit::AddGlow(sheet, Theme::kDeepGold.WithAlpha(0.45f), At::Center({0, -10}, {760, 420}));
  Kit::Bob(Kit::AddImage(sheet, emblem, At::Top({0, 280}, {360, 360})).Object());
  Kit::AddSparkles(sheet, At::Fill(), 12);

  auto& overlay = root.Add<Overlay>();
  overlay.anim = &root.Add<Animator>();
  overlay.anim->defaultState = "In";
  overlay.anim->AddState("In", kInSeconds)
      .Fade(root, {{0, 0}, {kInSeconds / 2, 1}})
      .Scale(content, {{0, 0.5f}, {kInSeconds, 1, Ease::OutBack}});
  // The callback comes at 0.3 s, when the fade has reached 0, so the overlay hears of the end once
  // nothing can be seen any more. It holds a reference to the overlay, which sits on the same root
  // as the animator.
  overlay.anim->AddState(Overlay::kOutState, kOutSeconds)
      .Fade(root, {{0, 1}, {kOutSeconds, 0}})
      .Scale(content, {{0, 1}, {kOutSeconds, 0.6f, Ease::InBack}})
      .At(kOutSeconds, [&overlay] { overlay.OutAnimationFinished(); });
  return {overlay, sheet};
}

Text& AddRibbon(SceneObject& parent, std::string words) {
  SceneObject& ribbon =
      Kit::AddPanel(parent, Theme::Rounded(Theme::kGoldPlate, Theme::kPill), kRibbonPlace).Object();
  return Kit::AddText(ribbon, std::move(words), Theme::kFigure.Colored(Theme::kInkOnGold),
                      At::Fill(Insets::Sides(Theme::kMargin, 0)));
}

}  // namespace

BonusGameStartOverlay& BuildFreeGamesStartOverlay(SceneObject& parent, std::string_view emblem,
                                                  Color accent) {
  // The bindings are references, so the overlay can be written to in spite of the `const`.
  const auto [overlay, sheet] =
      AddAnnouncement<BonusGameStartOverlay>(parent, "FreeGamesStart", emblem, accent);
  Kit::AddConfetti(sheet, kConfettiPlace);
  Kit::AddText(sheet, "You have won", Theme::kScript.Sized(80), kLeadPlace);
  overlay.bonusGameAmountText = &Kit::AddText(sheet, "", kAmountStyle, kAmountPlace);
  Kit::AddText(sheet, "FREE GAMES", kUnitStyle, kUnitPlace);
  overlay.bonusGameConditionText = &AddRibbon(sheet, "");
  return overlay;
}

BonusGameFinishOverlay& BuildFreeGamesFinishOverlay(SceneObject& parent, std::string_view emblem,
                                                    Color accent) {
  const auto [overlay, sheet] =
      AddAnnouncement<BonusGameFinishOverlay>(parent, "FreeGamesFinish", emblem, accent);
  // The confetti and the ribbon hang under an object of their own, so the overlay can show or hide
  // them together without touching the lines about the credits.
  overlay.congrats = &sheet.AddChild("Congratulations", At::Fill());
  Kit::AddConfetti(*overlay.congrats, kConfettiPlace);
  AddRibbon(*overlay.congrats, "CONGRATULATIONS!");
  Kit::AddText(sheet, "Your free games paid", Theme::kScript.Sized(80), kLeadPlace);
  overlay.creditsWon = &Kit::AddText(sheet, "", kAmountStyle, kAmountPlace);
  Kit::AddText(sheet, "CREDITS", kUnitStyle, kUnitPlace);
  return overlay;
}
