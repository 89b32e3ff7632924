/*
 * Fills the live screen's top bar with an info button, a strip in the middle and the balance at
 * the right, and puts the counts of players and tickets on the stage. The strip holds two sets in
 * the same places: the three jackpot tickers, and the figures of a running draw. LiveKenoInfoPanel
 * gets a holder for the tickers as a whole and one for each figure and count, so that they can be
 * switched separately. It is returned together with the coin balance.
 */
#include "scenes/livekeno/live_top_bar.h"

#include "keno/game_top_ui.h"
#include "livekeno/jackpot_value_ticker.h"
#include "livekeno/live_keno_cashlogic_ui.h"
#include "livekeno/live_keno_info_panel.h"
#include "scenes/foundation/coin_widgets.h"
#include "scenes/keno/game_top_bar.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/livekeno/live_layout.h"

namespace {

using protocol::JackpotType;

constexpr Vec2 kPlateSize{480, 150};
constexpr Vec2 kPlateWindow{388, 84};
constexpr float kSidePlateX = 378;

/// Returns its window.
SceneObject& AddPlate(SceneObject& parent, std::string_view picture, float x, float scale) {
  SceneObject& plate = Kit::AddImage(parent, picture, At::Center({x, 0}, kPlateSize * scale)).Object();
  Kit::PopIn(plate);
  return plate.AddChild("Window", At::Center({}, kPlateWindow * scale - Vec2{20, 0}));
}

SceneObject& AddGrandPlate(SceneObject& parent) { return AddPlate(parent, "live/jackpot_grand", 0, 0.86f); }

void AddTicker(SceneObject& window, JackpotType type, float textSize) {
  auto& ticker = Kit::AddText(window, "", Theme::kHeading.Sized(textSize)).Object().Add<JackpotValueTicker>();
  ticker.jackpotType = type;
  ticker.tickerType = TickerType::StepByStep;
}

SceneObject& AddJackpots(SceneObject& strip) {
  SceneObject& jackpots = strip.AddChild("Jackpots", At::Fill());
  AddTicker(AddPlate(jackpots, "live/jackpot_minor", -kSidePlateX, 0.73f), JackpotType::Minor, 32);
  AddTicker(AddPlate(jackpots, "live/jackpot_major", kSidePlateX, 0.73f), JackpotType::Major, 32);
  AddTicker(AddGrandPlate(jackpots), JackpotType::Grand, 36);
  return jackpots;
}

/// A figure below its name.
Text& AddFigure(SceneObject& parent, std::string name, const TextStyle& style, Color tagColor) {
  Kit::AddText(parent, std::move(name), Theme::kTag.Sized(21).Colored(tagColor),
               At::Center({0, 22}, {280, 26}));
  return Kit::AddText(parent, "", style, At::Center({0, -12}, {300, 50}));
}

SceneObject& AddReadout(SceneObject& strip, float x) {
  SceneObject& readout =
      Kit::AddPanel(strip, Theme::NeonPlate(Theme::kCyan, 22), At::Center({x, 0}, {300, 88})).Object();
  Kit::PopIn(readout);
  return readout;
}

void AddShowFigures(SceneObject& strip, LiveKenoInfoPanel& info) {
  constexpr TextStyle kValue = Theme::kHeading.Sized(46);
  // The readouts stand 378 to either side, just like the Minor and Major plates, and the grand
  // plate below lies exactly on the one among the jackpots. Moving one set means moving the other.
  info.currentDrawNumberHolder = &AddReadout(strip, -kSidePlateX);
  info.currentDrawNumberText = &AddFigure(*info.currentDrawNumberHolder, "DRAW", kValue, Theme::kCyan);
  info.remainingDrawsCountHolder = &AddReadout(strip, kSidePlateX);
  info.remainingDrawsCount =
      &AddFigure(*info.remainingDrawsCountHolder, "BALLS TO COME", kValue, Theme::kCyan);
  SceneObject& window = AddGrandPlate(strip);
  // The parent is the plate with its picture; holding the window instead would leave an empty
  // plate on show.
  info.currentJackpotHolder = window.Parent();
  info.currentJackpotText = &AddFigure(window, "GRAND JACKPOT", Theme::kAmount.Sized(44), Theme::kPaleGold);
}

// Returns the number, whose parent the caller takes as the chip to show or hide. The centres at
// 246 and 154 are 92 apart, which leaves 12 between two chips 80 high.
Text& AddRoomCount(SceneObject& stage, std::string_view icon, std::string name, float y) {
  SceneObject& chip =
      Kit::AddPanel(stage, Theme::TintedGlass(Theme::kCyan), At::Center({376, y}, {220, 80})).Object();
  Kit::PopIn(chip);
  Kit::AddImage(chip, icon, At::Left({18, 0}, {50, 50}), Theme::kCyan);
  Kit::AddText(chip, std::move(name), Theme::kTag.Sized(21), At::TopEdge(26, {82, 8, 12, 0}))
      .Align(HorizontalAlign::Left);
  return Kit::AddText(chip, "", Theme::kHeading.Sized(38), At::BottomEdge(42, {82, 0, 12, 6}))
      .Align(HorizontalAlign::Left);
}

CoinBalance& AddBalance(SceneObject& bar) {
  constexpr float kWidth = 336;
  // Of the height of 104 the coins take the top 72 and the credit line the bottom 28, so 4 remain
  // between them.
  SceneObject& box = bar.AddChild("Balance", At::Right({-kTopBarRightButtons + 10, 0}, {kWidth, 104}));
  box.Add<LiveKenoCashlogicUI>().creditAmountText =
      &Kit::AddText(box, "", Theme::kTag, At::BottomEdge(28, {30, 0, 30, 0}));
  return BuildCoinBalance(box, At::TopEdge(72));
}

}  // namespace

LiveTopBar BuildLiveTopBar(SceneObject& canvas, SceneObject& stage) {
  // Starts from the general game bar and flags it as live; the rest is added to that same bar.
  GameTopUI& top = BuildGameTopBar(canvas);
  top.isLiveKeno = true;
  SceneObject& bar = top.Object();
  auto& info = bar.Add<LiveKenoInfoPanel>();
  Kit::AddIconButton(bar, "info", "info", At::Left({kTopBarLeftButtons - 8, 0}, Theme::kIconButtonSize),
                     Kit::Tone::Cyan)
      .OnClick(info, &LiveKenoInfoPanel::OnInfoButtonPressed);

  SceneObject& strip = bar.AddChild("Info", LiveLayout::kJackpots);
  // The jackpots go into the strip before the figures, which are therefore drawn over them.
  info.allJackpotsHolder = &AddJackpots(strip);
  AddShowFigures(strip, info);
  info.currentPlayerCount = &AddRoomCount(stage, "icons/users", "PLAYERS", 246);
  info.currentPlayerCountHolder = info.currentPlayerCount->Object().Parent();
  info.totalTicketsCount = &AddRoomCount(stage, "icons/ticket", "TICKETS", 154);
  info.totalTicketsCountHolder = info.totalTicketsCount->Object().Parent();
  return {info, AddBalance(bar)};
}
