/*
 * Puts together the bars above and below the board and ties their buttons and texts to the
 * components that run them. BuildGameBars first creates GameBottomUI and CashLogicUI on the bottom
 * bar, then passes references to them to the helpers, which fill in the components' pointers and
 * register the click and hold handlers. Displays for free games share places with ordinary
 * controls; they are gathered in `bonusGameUIs` and switched off together once the list is
 * complete.
 */
#include "scenes/keno/game_bars.h"

#include "keno/cash_logic.h"
#include "keno/cash_logic_ui.h"
#include "keno/game_bottom_ui.h"
#include "keno/game_top_ui.h"
#include "keno/mark_hit_counter.h"
#include "keno/win_sound_loop_handler.h"
#include "platform/resources.h"
#include "scenes/keno/auto_play_menu.h"
#include "scenes/keno/columns.h"
#include "scenes/keno/game_top_bar.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"

namespace {

using Kit::Tone;

constexpr float kControlGap = 12;
constexpr float kTopWellHeight = 84;
constexpr float kRadius = 26;
constexpr PanelStyle kControlWell = Theme::Rounded(Theme::kWell, kRadius);
constexpr PanelStyle kTopWell = Theme::Rounded(Theme::kWell, Theme::kPill);

// The middle column holds four slots for the bet, and then the win.
constexpr float kSlotPitch = 172;
// The win gets what the four slots leave of the board's width: 4 * 172 = 688 is taken off, so a
// change of the pitch also moves the win display's left edge.
constexpr float kWinWidth = kBoardSize.x - 4 * kSlotPitch;

// A run of slots drops the gap after its last one. Slots(0) is 160 wide, and Slots(1, 2) starts at
// 172 and is 332 wide, which covers the second and third slots together with the gap between them.
constexpr LayoutRect Slots(float first, float count = 1) {
  return At::LeftEdge(count * kSlotPitch - kControlGap, {.left = first * kSlotPitch});
}

// The two lines of a control.
constexpr LayoutRect kUpperLine = At::Span({0, 0.4f}, {1, 0.92f}, Insets::Sides(14, 0));
constexpr LayoutRect kLowerLine = At::Span({0, 0.13f}, {1, 0.41f}, Insets::Sides(14, 0));

/// A figure over its name, on a plate. Returns the figure.
Text& AddReadout(SceneObject& parent, std::string name, const PanelStyle& plate, const TextStyle& style,
                 const LayoutRect& place) {
  // The figure has to stay a direct child of the plate: callers take `Object().Parent()` of the
  // returned text to get hold of the plate with all that is on it.
  SceneObject& object = Kit::AddPanel(parent, plate, place).Object();
  Kit::AddText(object, std::move(name), Theme::kTag, kLowerLine);
  return Kit::AddText(object, "0", style, kUpperLine);
}

Text& AddCounter(SceneObject& parent, std::string name, std::string_view cell, const LayoutRect& place) {
  SceneObject& well = Kit::AddPanel(parent, kTopWell, place).Object();
  Kit::AddImage(well, cell, At::Left({20, 0}, {56, 42}));
  // The left inset of 82 keeps the name clear of the picture, which ends at 20 + 56 = 76.
  Kit::AddText(well, std::move(name), Theme::kTag, At::Fill({.left = 82, .right = 78}));
  return Kit::AddText(well, "0", Theme::kHeading, At::RightEdge(64, {.right = 16}));
}

// The counters are 250 and 220 wide, which leaves a gap of 12 between them in the 482 of their
// object.
void BuildMarkHitCounter(SceneObject& bar) {
  SceneObject& object =
      bar.AddChild("MarksAndHits", At::Left({kTopBarLeftButtons, 0}, {482, kTopWellHeight}));
  auto& counter = object.Add<MarkHitCounter>();
  counter.markText = &AddCounter(object, "MARKS", "cells/pick", At::LeftEdge(250));
  counter.hitText = &AddCounter(object, "HITS", "cells/caught", At::RightEdge(220));
}

void AddBalance(SceneObject& bar, CashLogicUI& cash, GameBottomUI& controls) {
  SceneObject& well =
      Kit::AddPanel(bar, kTopWell, At::Right({-kTopBarRightButtons, 0}, {560, kTopWellHeight})).Object();
  // The insets of 88 keep the pressable area off the coin, which reaches 78 in from the left, and
  // off the shop button, which reaches 75 in from the right.
  Kit::ButtonSkin& balance = Kit::AddPressable(well, "credits", At::Fill({.left = 88, .right = 88}));
  balance.OnClick(cash, &CashLogicUI::OnCreditTextPressed);
  cash.availableCreditAmountText = &Kit::AddText(*balance.face, "", Theme::kAmount.Sized(46));
  Kit::AddImage(well, "coins/coin", At::Left({6, 0}, {72, 72}));
  controls.shopButton = Kit::AddIconButton(well, "shop", "plus", At::Right({-7, 0}, {68, 74}), Tone::Green)
                            .OnClick(controls, &GameBottomUI::OnPlusPressed)
                            .button;

  // The notice lies on the same face as the credit figure and in the same size. Being in
  // `bonusGameUIs`, it starts hidden, like the panels of AddFreeGamePanels.
  SceneObject& notice = Kit::AddText(*balance.face, "FREE GAMES", Theme::kAmount.Sized(46)).Object();
  Kit::Pulse(notice);
  controls.bonusGameUIs.push_back(&notice);
}

// The trigger is added to the button's own object, next to the click handler, so a press is
// reported here as well as through OnClick. Nothing here measures time: what counts as a hold is
// left to the two handlers.
void ReportHolds(Button& button, GameBottomUI& controls, void (GameBottomUI::*hold)(),
                 void (GameBottomUI::*release)()) {
  auto& trigger = button.Object().Add<PointerTrigger>();
  trigger.onDown.AddListener(&controls, hold);
  trigger.onUp.AddListener(&controls, release);
}

void AddPickButtons(SceneObject& column, GameBottomUI& controls) {
  // The gap is taken from the erase button's right side, so the quick pick button can start
  // exactly at the split.
  constexpr float kSplit = 0.42f;
  controls.eraseButton = Kit::AddCaptionedButton(column, "erase", {.icon = "icons/erase"}, "ERASE",
                                                 At::Span({0, 0}, {kSplit, 1}, {.right = kControlGap}))
                             .OnClick(controls, &GameBottomUI::OnErasePressed)
                             .button;
  controls.quickPickButton =
      Kit::AddCaptionedButton(column, "quick-pick", {.icon = "icons/dice", .tone = Tone::Cyan}, "QUICK PICK",
                              At::Span({kSplit, 0}, {1, 1}))
          .OnClick(controls, &GameBottomUI::OnQuickPickButtonPressed)
          .button;
  ReportHolds(*controls.quickPickButton, controls, &GameBottomUI::OnHoldQuickPickButton,
              &GameBottomUI::OnReleaseQuickPickButton);
}

// The parts of a bet button that the two components need. Take the label from here, because
// `skin.label` is null by the time this is returned.
struct BetButton {
  Kit::ButtonSkin& skin;
  Image& plate;
  Text& label;
};

/// A mode may put a plate behind the label and colour it, so the two dim together instead of being
/// recoloured.
BetButton AddBetButton(SceneObject& column, std::string name, std::string caption, const LayoutRect& place) {
  Kit::ButtonSkin& skin =
      Kit::AddCaptionedButton(column, std::move(name), {.textSize = 40}, std::move(caption), place);
  // Taking the label out of the skin leaves null behind, so the skin no longer has a text to
  // recolour.
  Text& label = *std::exchange(skin.label, nullptr);
  // The plate must copy the label's layout before the label moves: further down the label is made
  // to fill the plate, and its old place would be lost.
  Image& plate = skin.face->AddChild("Plate", label.Object().Layout()).Add<Image>();
  plate.fit = Image::Fit::Stretch;
  label.Object().SetParent(plate.Object());
  label.Object().SetLayout(At::Fill(Insets::Sides(8, 0)));
  // The label is the plate's child, so the plate's opacity dims both: half when disabled, full for
  // all other looks.
  skin.button->onLookChanged.AddListener(&plate, [&plate](Button::Look look) {
    plate.Object().opacity = look == Button::Look::Disabled ? 0.5f : 1;
  });
  return {skin, plate, label};
}

void AddBetControls(SceneObject& column, CashLogicUI& cash, GameBottomUI& controls) {
  // This button keeps its label in the skin, unlike the two bet buttons below, so the skin goes on
  // handling its colour.
  Kit::ButtonSkin& value =
      Kit::AddCaptionedButton(column, "bet-value", {.tone = Tone::Pink}, "PER CREDIT", Slots(0));
  controls.betValueButton = value.OnClick(controls, &GameBottomUI::OnCurrentBetValuePressed).button;
  cash.currBetValueText = value.label;

  const BetButton raise = AddBetButton(column, "bet-1", "RAISE", Slots(1));
  controls.bet1Button = raise.skin.OnClick(controls, &GameBottomUI::OnBet1Pressed).button;
  // `cash` gets the plate here, an Image, while `controls` holds the button that can be pressed.
  cash.bet1Button = &raise.plate;
  cash.bet1ButtonText = &raise.label;

  const BetButton most = AddBetButton(column, "bet-max", "AND PLAY", Slots(2));
  controls.betMaxButton = most.skin.OnClick(controls, &GameBottomUI::OnBetMaxPressed).button;
  // The same control goes by two names: `betMaxButton` in `controls` and `bet10Button` in `cash`.
  cash.bet10Button = &most.plate;
  cash.bet10ButtonText = &most.label;
  cash.cleoMaxSprite = Resources::LoadPicture("specials/cartouche");

  // This readout and the maximum below share slot 3. `cash` receives the plates as holders besides
  // the figures, so either can be hidden along with its name and its rim.
  cash.betAmountText = &AddReadout(column, "PER GAME", kControlWell,
                                   Theme::kHeading.Sized(42).Colored(Theme::kCyan), Slots(3));
  cash.betAmountHolder = cash.betAmountText->Object().Parent();
  cash.bet10AmountText = &AddReadout(column, "MAXIMUM", Theme::Neon(kControlWell, Theme::kPink),
                                     Theme::kAmount.Sized(42), Slots(3));
  cash.bet10AmountHolder = cash.bet10AmountText->Object().Parent();
}

void AddWinDisplay(SceneObject& column, CashLogicUI& cash) {
  // The greeting belongs to the well and lies under the plate. The plate is opaque, so it covers
  // the greeting while a win is shown, and hiding the plate brings the greeting back.
  SceneObject& well = Kit::AddPanel(column, kControlWell, At::RightEdge(kWinWidth)).Object();
  Kit::AddText(well, "Good luck!", Theme::kScript.Sized(60).Colored(Theme::kLavender)).Object().opacity =
      0.3f;

  SceneObject& plate = Kit::AddPanel(well, Theme::NeonPlate(Theme::kGold, kRadius)).Object();
  // Tied to enabling, the bounce from 1.3 down to full size runs again whenever the holder is
  // switched on, with no call from `cash`.
  Kit::PlayOnEnable(plate, 0.35f).Scale(plate, {{0, 1.3f}, {0.35f, 1, Ease::OutBack}});
  Kit::AddGlow(plate, Theme::kDeepGold.WithAlpha(0.5f), At::Fill());
  cash.winAmountTextHolder = &plate;
  cash.winAmountText =
      &Kit::AddText(plate, "", Theme::kAmount.Sized(76), At::Fill(Insets::Sides(Theme::kGap, 0)));

  // The eggs sit on the plate's upper edge.
  cash.vidirirRewardBonusUI = &Kit::AddRow(plate, -8, At::Top({0, 44}, {200, 64})).Object();
  // The eggs are stored in the order of the row, so an index in `vidirirEggs` is also the place in
  // it. The delay grows with the index: 0, 0.1 and 0.2.
  for (int i = 0; i < 3; ++i) {
    SceneObject& egg =
        Kit::AddImage(*cash.vidirirRewardBonusUI, "specials/egg_hatched", At::Size(64, 64)).Object();
    Kit::PopIn(egg, 0.1f * static_cast<float>(i));
    cash.vidirirEggs.push_back(&egg);
  }
}

/// Coins spring from the win display: a few for a small win, a shower for a large one.
void AddCoinFountain(SceneObject& column) {
  const ParticleSettings settings{.lifetime = {0.9f, 1.5f},
                                  .speed = {500, 1250},
                                  .direction = {68, 118},
                                  .size = {34, 60},
                                  .spin = {-300, 300},
                                  .gravity = 1900};
  // Set in by 60 from the right and 120 narrower than the win display, the emitter is centred on
  // it with 60 free at either side.
  auto& fountain = column.AddChild("Coins", At::Right({-60, 60}, {kWinWidth - 120, 10}))
                       .Add<ParticleEmitter>("coins/coin", settings);
  // The number of coins grows with the square root of the win, so large wins don't flood the
  // screen: 25 credits give 20 coins, 100 give 40, and from about 507 on it stays at 90. Zero
  // credits give none. The amount must not be negative, as it goes into a square root.
  const auto spring = [&fountain](double credits) {
    fountain.Emit(static_cast<int>(std::min(4 * std::sqrt(credits), 90.0)));
  };
  // Both events are static members, so no CashLogic object has to exist yet when the bars are
  // built. Ordinary wins and those of free games feed the same fountain.
  CashLogic::OnShowWinAmount.AddListener(&fountain, spring);
  CashLogic::OnShowWinAmountBonusGame.AddListener(&fountain, spring);
}

void AddRoundButtons(SceneObject& column, GameBottomUI& controls) {
  // All three buttons fill the whole column and so lie in one place; stop and skip start inactive,
  // which leaves start in view. The return type has to be `auto&`, since plain `auto` would return
  // a copy of the skin instead of the one in the scene.
  const auto add = [&column](std::string name, std::string label, Tone tone, std::string caption) -> auto& {
    return Kit::AddCaptionedButton(column, std::move(name),
                                   {.label = std::move(label), .tone = tone, .textSize = 58},
                                   std::move(caption), At::Fill());
  };
  controls.startButton = add("start", "START", Tone::Gold, "HOLD TO AUTO")
                             .OnClick(controls, &GameBottomUI::OnStartPressed)
                             .button;
  ReportHolds(*controls.startButton, controls, &GameBottomUI::OnHoldStartButton,
              &GameBottomUI::OnReleaseStartButton);

  // The caption starts empty. Label and caption both go to `controls`, which can then change the
  // words on the button.
  Kit::ButtonSkin& stop = add("stop", "STOP", Tone::Red, "");
  stop.Object().SetActive(false);
  controls.stopAutoButton = stop.OnClick(controls, &GameBottomUI::OnStopAutoPressed).button;
  controls.stopButtonTopText = stop.label;
  controls.stopButtonBottomText = stop.caption;

  Kit::ButtonSkin& skip = add("skip", "SKIP", Tone::Green, "COLLECT NOW");
  skip.Object().SetActive(false);
  controls.skipWinTickingButton = skip.OnClick(controls, &GameBottomUI::OnSkipWinTickingPressed).button;
}

/// They take the places of the buttons that free games hide.
void AddFreeGamePanels(const Columns& columns, GameBottomUI& controls) {
  // What goes into `bonusGameUIs` is the plate, not the figure, so that switching an entry off
  // removes the name and the rim too. The caller gets the figure, to be stored for updates.
  const auto add = [&controls](SceneObject& column, std::string name, Color rim, const TextStyle& style,
                               const LayoutRect& place) {
    Text& figure =
        AddReadout(column, std::move(name), Theme::NeonPlate(rim, kRadius), style.Sized(58), place);
    controls.bonusGameUIs.push_back(figure.Object().Parent());
    Kit::PopIn(*controls.bonusGameUIs.back());
    return &figure;
  };
  controls.bonusGamesRemaining =
      add(columns.left, "FREE GAMES LEFT", Theme::kCyan, Theme::kHeading, At::Fill());
  // Two slots from the second on cover exactly the raise and bet-max buttons; the bet value on the
  // left and the bet amount on the right stay in view.
  controls.bonusGamesCompleted = add(columns.middle, "PLAYED", Theme::kCyan, Theme::kHeading, Slots(1, 2));
  controls.bonusGameWins = add(columns.right, "TOTAL WON", Theme::kGold, Theme::kAmount, At::Fill());
}

}  // namespace

void BuildGameBars(SceneObject& parent, SceneObject& front) {
  SceneObject& top = BuildGameTopBar(parent).Object();
  SceneObject& bottom = Kit::AddBottomBar(parent);
  // The components must exist before the helpers run, since these store pointers in them and
  // register handlers on them.
  auto& controls = bottom.Add<GameBottomUI>();
  auto& cash = bottom.Add<CashLogicUI>();
  bottom.Add<WinSoundLoopHandler>();

  BuildMarkHitCounter(top);
  AddBalance(top, cash, controls);

  const Columns columns = AddColumns(bottom, kControlHeight);
  AddPickButtons(columns.left, controls);
  AddBetControls(columns.middle, cash, controls);
  AddWinDisplay(columns.middle, cash);
  AddRoundButtons(columns.right, controls);
  AddFreeGamePanels(columns, controls);
  // This has to follow AddBalance and AddFreeGamePanels, which fill the list. A display added to
  // it after the loop would start out visible.
  for (SceneObject* panel : controls.bonusGameUIs) panel->SetActive(false);

  // The coins need to fly over the board, so they can't live in the bar. A second object with the
  // bar's layout and the same columns puts the emitter right over the win display.
  AddCoinFountain(AddColumns(front.AddChild("Fountain", bottom.Layout()), kControlHeight).middle);
  BuildAutoPlayMenu(front, controls);
}
