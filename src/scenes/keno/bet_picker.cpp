/*
 * Builds the popup for choosing a stake: the current value on top, a grid with one button for each
 * bet level, and a way to the shop below. A button reports only its level to the popup, which also
 * receives the lists of buttons and labels. The mark on the chosen level is not set by anyone; it
 * follows from comparing the label with the current value.
 */
#include "scenes/keno/bet_picker.h"

#include "keno/bet_selection_overlay_popup.h"
#include "keno/cash_logic.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/popup_frame.h"

namespace {

constexpr int kColumns = 5;
constexpr float kHeaderHeight = 96;
/// The stakes grow hotter row by row.
constexpr std::array kRowTones{Kit::Tone::Cyan, Kit::Tone::Violet, Kit::Tone::Pink, Kit::Tone::Gold};

void AddLevel(SceneObject& grid, BetSelectionOverlayPopup& popup, int level) {
  // Level 7 lies in row 7 / 5 = 1 and is violet. The remainder starts the tones again after four
  // rows, so more levels need no new entries.
  const Kit::Tone tone = kRowTones[level / kColumns % kRowTones.size()];
  Kit::ButtonSkin& skin =
      Kit::AddButton(grid, "bet-level-" + std::to_string(level), {.tone = tone, .textSize = 42}, {});
  skin.OnClick(popup, [&popup, level] { popup.OnBetValueButtonPressed(level); });
  // Both lists grow together from level 0 upwards, so an index in either of them is the bet level.
  popup.betSelectionButtons.push_back(&skin.Object());
  popup.betSelectionTexts.push_back(skin.label);

  PanelStyle halo = Theme::Neon({.radius = 32}, Theme::kGreen);
  halo.rimWidth = 5;
  SceneObject& chosen = Kit::AddPanel(skin.Object(), halo, At::Fill(Insets::All(-8))).Object();
  SceneObject& tick =
      Kit::AddPanel(chosen, Theme::Flat(Theme::kGreen, Theme::kPill), At::TopRight({10, 10}, {44, 44}))
          .Object();
  Kit::AddImage(tick, "icons/check", At::Fill(Insets::All(7)), Theme::kNight);
  // The comparison is between texts, not amounts, so the popup must write the label and the
  // current value in the same format. The condition keeps references to the popup and the skin,
  // and both have to live as long as the mark.
  Kit::ShowWhile(chosen, [&popup, &skin] { return skin.label->GetText() == popup.activeText->GetText(); });
}

}  // namespace

BetSelectionOverlayPopup& BuildBetPicker(SceneObject& parent) {
  const Kit::PopupFrame frame =
      Kit::AddPopupFrame(parent, "BetPicker", {.title = "CHOOSE YOUR BET", .size = {1340, 900}});
  auto& popup = Kit::AddPopup<BetSelectionOverlayPopup>(frame);

  SceneObject& current =
      Kit::AddPanel(frame.body, Theme::Rounded(Theme::kWell, Theme::kPill), At::Top({}, {620, kHeaderHeight}))
          .Object();
  Kit::AddImage(current, "coins/coin", At::Left({14, 0}, {72, 72}));
  Kit::AddText(current, "CURRENT VALUE", Theme::kLabel, At::Left({100, 0}, {280, 60}));
  // Set before the levels are added, because their marks read this text.
  popup.activeText =
      &Kit::AddText(current, "", Theme::kAmount.Sized(60), At::Fill({.left = 390, .right = 30}));

  // What the header and the button row leave free, so the grid touches neither.
  const LayoutRect between = At::Fill({.top = kHeaderHeight, .bottom = Theme::kButtonSize.y});
  SceneObject& grid =
      Kit::AddGrid(frame.body, kColumns, {228, 106}, {Theme::kGap, Theme::kGap}, between).Object();
  for (int level = 0; level < CashLogic::GetBetValuesCount(); ++level) AddLevel(grid, popup, level);

  Kit::AddButton(Kit::AddButtonRow(frame), "more-coins",
                 {.label = "GET MORE COINS", .icon = "coins/coin", .tone = Kit::Tone::Green},
                 Kit::ButtonPlace(540))
      .OnClick(popup, &BetSelectionOverlayPopup::OnGetMoreCoinsButtonPressed);
  return popup;
}
