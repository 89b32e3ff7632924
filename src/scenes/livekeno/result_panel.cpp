/*
 * Builds the panel that tells the player how a draw ended and connects it to a
 * DrawFinishedBottomUI. That component sits on a root which stays active, while the visible panel
 * below it starts inactive and slides in whenever it is enabled. The heading picks its own content
 * from the component's state, and the figures are empty texts for the component to fill.
 */
#include "scenes/livekeno/result_panel.h"

#include "keno/win_sound_loop_handler.h"
#include "livekeno/draw_finished_bottom_ui.h"
#include "livekeno/jackpot_handler.h"
#include "livekeno/live_keno_ticket_holder.h"
#include "scenes/foundation/coin_widgets.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/widgets.h"

namespace {

constexpr Vec2 kPanelSize{960, 236};
constexpr LayoutRect kPanelPlace = At::Bottom({0, 14}, kPanelSize);

// Returns only the value's text; the caption above it is fixed. The caption takes 10 to 44 from
// the top and the value starts at 42.
Text& AddFigure(SceneObject& row, std::string name, const TextStyle& style, const LayoutRect& place) {
  SceneObject& well = Kit::AddPanel(row, Theme::kWell, place).Object();
  Kit::AddText(well, std::move(name), Theme::kTag, At::TopEdge(34, {10, 10, 10, 0}));
  return Kit::AddText(well, "", style, At::Fill({16, 42, 16, 6}));
}

// The tag ends at 18 + 108 = 126 and the amount needs 146 + 18 = 164 from the right, which leaves
// 6 of the plate's 296. Three plates take 888 of the panel's 960, so a wider plate would soon
// overrun the row.
DrawFinishedBottomUI::JackpotLine AddJackpotLine(SceneObject& row, JackpotType type) {
  SceneObject& plate =
      Kit::AddPanel(row, Theme::NeonPlate(Theme::kGold, Theme::kPill), At::Size(296, 54)).Object();
  Kit::AddText(plate, JackpotHandler::TierTag(type), Theme::kLabel.Sized(28),
               At::LeftEdge(108, {.left = 18}));
  Kit::PopIn(plate, 0.3f);
  return {&plate, &Kit::AddText(plate, "", Theme::kAmount.Sized(34), At::RightEdge(146, {.right = 18}))};
}

/// The jackpots that were won take the place of the heading.
void AddHeading(SceneObject& panel, DrawFinishedBottomUI& result) {
  constexpr LayoutRect kPlace = At::TopEdge(62, {Theme::kGap, 10, Theme::kGap, 0});
  SceneObject& row = Kit::AddRow(panel, Theme::kSmallGap, kPlace).Object();
  // A braced list is evaluated from left to right, so the plates are added to the row in this
  // order, and `jackpots` has the same order.
  result.jackpots = {AddJackpotLine(row, JackpotType::Minor), AddJackpotLine(row, JackpotType::Major),
                     AddJackpotLine(row, JackpotType::Grand)};

  // Reads the plates' own active flags instead of a separate one. `row` is itself a reference, so
  // the capture refers to the scene object and stays valid after this function returns. With a win
  // and no active plate "You won!" shows; with a win and an active plate neither text does.
  const auto hasJackpot = [&row] { return std::ranges::any_of(row.Children(), &SceneObject::ActiveSelf); };
  Kit::ShowWhile(Kit::AddText(panel, "You won!", Theme::kScript.Sized(56), kPlace).Object(),
                 [&result, hasJackpot] { return result.HasWon() && !hasJackpot(); });
  Kit::ShowWhile(Kit::AddText(panel, "Better luck next draw!", Theme::kHeading.Sized(42), kPlace).Object(),
                 [&result] { return !result.HasWon(); });
}

}  // namespace

DrawFinishedBottomUI& BuildResultPanel(LiveKenoTicketHolder& rack, SceneObject& coinCanvas,
                                       CoinBalance& balance) {
  SceneObject& root = rack.Object().AddChild("Result", At::Fill());
  auto& result = root.Add<DrawFinishedBottomUI>();
  result.liveKenoTicketHolder = &rack;
  result.winSoundLoopHandler = &root.Add<WinSoundLoopHandler>();
  // The burst lies on another canvas, so it is given the panel's placement again to match it.
  result.coinsExplosionTarget = &BuildCoinBurst(coinCanvas, balance, kPanelPlace);

  SceneObject& panel = Kit::AddPanel(root, Theme::NeonPlate(Theme::kGold, 32), kPanelPlace).Object();
  // Only the panel is switched off. The component on `root` stays active and can switch it on
  // again.
  panel.SetActive(false);
  panel.blocksTaps = true;
  const Vec2 rest = kPanelPlace.anchoredPosition;
  // The slide starts one panel height below the rest position: from y 14 - 236 = -222 up to 14, a
  // little past it and back.
  Kit::PlayOnEnable(panel, 0.35f)
      .Move(panel, {{0, rest - Vec2{0, kPanelSize.y}}, {0.35f, rest, Ease::OutBack}});
  result.drawFinishedBottomHolder = &panel;
  AddHeading(panel, result);

  // The columns leave gutters of 16: the first is 250 wide and the middle one starts at 266; the
  // button is 220 wide and the middle one stops 236 from the right.
  SceneObject& row = panel.AddChild("Figures", At::BottomEdge(134, Insets::All(Theme::kGap)));
  result.winnerTicketsAmountText =
      &AddFigure(row, "WINNING TICKETS", Theme::kFigure.Sized(72), At::LeftEdge(250));
  result.totalWinText =
      &AddFigure(row, "TOTAL WIN", Theme::kAmount.Sized(76), At::Fill({.left = 266, .right = 236}));
  result.okayButton =
      Kit::AddButton(row, "ok", {.label = "OK", .tone = Kit::Tone::Gold, .textSize = 64}, At::RightEdge(220))
          .OnClick(result, &DrawFinishedBottomUI::OkayButtonPressed)
          .button;
  return result;
}
