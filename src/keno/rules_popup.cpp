/*
 * Fills the popup's two tabs, a grid of wins by picks and catches and the mode's rules, and
 * switches between them. Show activates the popup, sets the headline and tab labels, and then
 * opens a tab. SwitchTabs refills the chosen tab each time, so it reflects the mode and bet of
 * that moment. For the grid, InitPaytables works out each win and FillCell picks the cell's look.
 */
#include "keno/rules_popup.h"

#include <fmt/format.h>

#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/number_format.h"
#include "keno/base_game.h"
#include "keno/game_handler.h"
#include "keno/mode_paytables.h"
#include "keno/paytable_cell.h"
#include "keno/rules.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/text.h"

namespace {

constexpr int kMostPicks = BaseGame::maxPickAmount;
// The tiers follow one per catch from here: 8 is minor, 9 major and 10 grand.
constexpr int kMinorJackpotCatches = 8;

bool IsLiveKeno() { return GameHandler::activeGameModeType == GameModeType::LiveKeno; }

/// A cell with more catches than picks. Live Keno names its jackpots there, beside the wins that they top,
/// and leaves blank the other cells beside a row's last win.
void FillImpossibleCell(PaytableCell& cell, int picks, int catches) {
  // The cell just past a row's last win: 7 picks and 8 catches name the minor jackpot, 8 and 9 the
  // major. With fewer catches than that the cell is not touched at all.
  if (IsLiveKeno() && catches == picks + 1) {
    if (catches >= kMinorJackpotCatches) {
      cell.SetJackpotCell(static_cast<PaytableCell::JackpotType>(catches - kMinorJackpotCatches));
    }
  } else if (IsLiveKeno() && catches == kMostPicks && picks == kMostPicks - 2) {
    // With a maximum of 10 this is 8 picks and 10 catches, next to the cell that names the grand
    // jackpot for 9 picks.
    cell.SetGrandJackpotCellNeigbour();
  } else {
    cell.OutOfRangeStrikeThrough();
  }
}

void FillCell(PaytableCell& cell, int picks, int catches, double win) {
  // Tested before the win, so that an impossible cell never gets the small stroke of a possible
  // catch count that pays nothing.
  if (catches > picks) {
    FillImpossibleCell(cell, picks, catches);
  } else if (win == 0) {
    cell.SetCellStrikeThrough(catches == picks);
  } else if (catches == kMostPicks) {
    cell.SetLastCellText(NumberFormat::General(win));
  } else {
    // The bottom border closes the run of bordered cells: at 5 catches for 5 picks, but at 9 for
    // 10 picks, because the cell for 10 catches has no borders.
    cell.SetCellText(NumberFormat::General(win), catches == std::min(picks, kMostPicks - 1));
  }
}

}  // namespace

void RulesPopup::Show(TabModes tab) {
  instance->InternalShow();
  instance->Init();
  instance->SwitchTabs(tab);
}

void RulesPopup::OnPaytableTabPressed() {
  Audio::Play(AudioNames::ButtonTap);
  SwitchTabs(TabModes::Paytables);
}

void RulesPopup::OnModeRulesTabPressed() {
  Audio::Play(AudioNames::ButtonTap);
  SwitchTabs(TabModes::ModeRules);
}

void RulesPopup::OnLateUpdate() {
  if (Input::BackHeld()) OnCloseButtonPressed();
}

void RulesPopup::Init() {
  headlineText->SetText(std::string(Rules::Headline(GameHandler::activeGameModeType)));
  const std::string label =
      IsLiveKeno() ? "PAYTABLE"
                   : fmt::format("PAYTABLE <size=70%>(BET{})</size>", GlobalsAccessor::BetIncrement());
  for (Text* text : paytableTabTexts) text->SetText(label);
}

void RulesPopup::SwitchTabs(TabModes mode) {
  SetTabs(mode);
  if (mode == TabModes::Paytables) {
    InitPaytables();
  } else {
    InitModeRules();
  }
}

void RulesPopup::SetTabs(TabModes mode) {
  // Each tab's "on" part goes with the other tab's "off" part, so just one tab looks selected.
  for (SceneObject* part : {tabPaytableOn, tabRulesOff, paytable})
    part->SetActive(mode == TabModes::Paytables);
  for (SceneObject* part : {tabRulesOn, tabPaytableOff, modeRules})
    part->SetActive(mode == TabModes::ModeRules);
}

void RulesPopup::InitModeRules() {
  const GameModeType mode = GameHandler::activeGameModeType;
  ruleSetText->SetText(Rules::TextOf(mode));
  secondRuleSetText->SetText(Rules::TextOf(GameModeType::Classic));
  // The second text repeats the Classic rules for variants; the other modes already show them in
  // the first.
  for (SceneObject* part : {line, refresher, &secondRuleSetText->Object()})
    part->SetActive(Rules::IsVariant(mode));
}

void RulesPopup::InitPaytables() {
  const IPaytable& activePaytable = PaytableOf(GameHandler::activeGameModeType);
  // Live Keno shows wins for each credit bet; elsewhere a bet of 5 turns a payout of 3 into 15.
  const int factor = IsLiveKeno() ? 1 : GlobalsAccessor::BetIncrement();
  for (int picks = 1; picks <= kMostPicks; ++picks) {
    for (int catches = 0; catches <= kMostPicks; ++catches) {
      // Picks start at 1 and catches at 0, so the grid needs kMostPicks rows of kMostPicks + 1
      // cells.
      FillCell(*paytableItems[picks - 1][catches], picks, catches,
               factor * activePaytable.Payout(picks, catches));
    }
  }
}
