/*
 * Runs keno rounds: keeps the picks, takes the stake, draws the numbers, reveals them ball by ball
 * and pays. DoRoll checks and draws, the SetPickUI routine reveals and settles, and GameWrapUp
 * then either schedules the next automatic round or hands control back to the player. Buttons,
 * payout and free games take part through the events connected in OnEnable. Part of the round's
 * state is static and outlives the scene, so it is cleared on entering and leaving.
 */
#include "keno/base_game.h"

#include <algorithm>
#include <set>

#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/number_format.h"
#include "keno/arranged_win.h"
#include "keno/bonus_game_finish_overlay.h"
#include "keno/bonus_game_start_overlay.h"
#include "keno/cash_logic.h"
#include "keno/cash_logic_ui.h"
#include "keno/debug/debug_game_rolls.h"
#include "keno/debug/debug_menu.h"
#include "keno/debug/payout_simulator.h"
#include "keno/drawn_number.h"
#include "keno/game_bottom_ui.h"
#include "keno/not_enough_catches_set_popup.h"
#include "keno/not_enough_credits_message.h"
#include "keno/number_field.h"
#include "keno/number_picker.h"
#include "keno/selection_info_message.h"
#include "livekeno/live_number_field.h"
#include "lobby/favorite_game_mode_parser.h"
#include "lobby/popups/claim_gift_popup.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "platform/text.h"
#include "services/ads/ad_handler.h"
#include "services/analytics/analytics_handler_adjust.h"
#include "services/analytics/firebase_event_creator.h"
#include "services/zoz.h"

namespace {

constexpr int kEndlessAutoGames = 100'000;
constexpr int kAppStartsWithoutAds = 7;

/// The stored picks, or none when they could not have been picked.
std::vector<int> LoadPicks() {
  const std::vector<int> picks = GlobalsAccessor::SavedPlayerPicks();
  const auto onBoard = [](int number) { return number >= 1 && number <= BaseGame::numberRange; };
  const bool valid = picks.size() <= BaseGame::maxPickAmount && std::ranges::all_of(picks, onBoard) &&
                     std::set(picks.begin(), picks.end()).size() == picks.size();
  return valid ? picks : std::vector<int>();
}

/// A scene can be left in mid-round, and must not lock the next one.
void ClearRoundFlags() {
  BaseGame::IsGameActive = BaseGame::IsBonusGame = BaseGame::HasResetFields = false;
  GameBottomUI::pressedStop = NumberField::IsDragging = false;
}

}  // namespace

// Life in the scene.

void BaseGame::OnCreate() {
  ClearRoundFlags();
  ValueInitialization();
}

void BaseGame::OnDestroy() {
  ClearRoundFlags();
  // Also gives the sleep timeout back to the system, which would otherwise stay as auto-play had
  // it.
  LeaveAutoMode();
}

void BaseGame::OnEnable() {
  ListenToControls();
  ListenToRound();
  ListenToFreeGames();
  ListenToDebugTools();
}

void BaseGame::ListenToControls() {
  ListenWhileEnabled(GameBottomUI::OnEraseButtonPressed, &BaseGame::ClearPicks);
  ListenWhileEnabled(GameBottomUI::OnQuickPickEvent, &BaseGame::QuickPick);
  ListenWhileEnabled(NotEnoughCatchesSetPopup::OnAutoPickButtonPressed, &BaseGame::QuickPick);
  ListenWhileEnabled(GameBottomUI::OnStartGameAfterStartPressed, &BaseGame::DoRoll);
  ListenWhileEnabled(CashLogic::OnStartGameAfterMaxBet, &BaseGame::DoRoll);
  ListenWhileEnabled(GameBottomUI::OnStartAutoGamesPressed, &BaseGame::StartAutoGames);
  ListenWhileEnabled(GameBottomUI::OnStartAutoGamesTillBonusGamePressed,
                     &BaseGame::StartAutoGamesUntilBonusGame);
  ListenWhileEnabled(GameBottomUI::OnClearAutoGameBuffer, &BaseGame::ClearAutoGameBuffer);
  // Skipping the count-up of a win leads to the same wrap-up as its natural end, which
  // ListenToRound connects.
  ListenWhileEnabled(GameBottomUI::OnSkipWinTicking, &BaseGame::GameWrapUp);
  ListenWhileEnabled(GameBottomUI::OnStopAutoNoTicking, &BaseGame::GameWrapUp);
}

void BaseGame::ListenToDebugTools() {
  ListenWhileEnabled(DebugGameRolls::OnStartGameAfterStartPressed, &BaseGame::DoRoll);
  ListenWhileEnabled(DebugGameRolls::OnStartAutoGamesPressed, &BaseGame::StartAutoGames);
  ListenWhileEnabled(DebugGameRolls::OnStartAutoGamesTillBonusGamePressed,
                     &BaseGame::StartAutoGamesUntilBonusGame);
  ListenWhileEnabled(DebugMenu::OnStartBonusGamesButtonPressed, &BaseGame::StartBonusGames);
  ListenWhileEnabled(BonusGameFinishOverlay::OnAutoPlayTillBonusFinished, &PayoutSimulator::OnAutoPlayEnded);
}

void BaseGame::ListenToRound() {
  ListenWhileEnabled(OnWrongPlayerPickAmount, &SelectionInfoMessage::Show);
  ListenWhileEnabled(OnNotEnoughCash, &NotEnoughCreditsMessage::Show);
  ListenWhileEnabled(OnNotEnoughCashAutoBreak, &NotEnoughCreditsMessage::ShowAutoStop);
  ListenWhileEnabled(DrawnNumber::OnDrawnNumberAnimationFinished, &BaseGame::ToggleNumberField);
  ListenWhileEnabled(OnToggleNumberField, &BaseGame::ToggleNumberField);
  ListenWhileEnabled(CashLogicUI::OnFinishedTickingCoinBalance, &BaseGame::GameWrapUp);
  ListenWhileEnabled(OnInitBonusUI, &BaseGame::SetupBonusUI);
  ListenWhileEnabled(OnShowBonusUI, &BaseGame::ShowBonusUI);
  ListenWhileEnabled(OnHideBonusUI, &BaseGame::HideBonusUI);
}

void BaseGame::ListenToFreeGames() {
  ListenWhileEnabled(CashLogic::OnInitializeBonusGames, &BaseGame::StartBonusGames);
  ListenWhileEnabled(BonusGameStartOverlay::OnPrepareBonusGameUI, &BaseGame::UpdateAllNumberFieldsUI);
  ListenWhileEnabled(BonusGameStartOverlay::OnStartAutoGames, &BaseGame::StartBonusGameAutoGames);
  ListenWhileEnabled(CashLogic::OnCurrentBonusGameCalculationFinished, &BaseGame::GameWrapUpBonus);
  ListenWhileEnabled(CashLogicUI::OnCurrentBonusGameWinTickingFinished, &BaseGame::GameWrapUpBonus);
  ListenWhileEnabled(OnOutOfBonusGames, &BaseGame::FinishBonusGames);
  ListenWhileEnabled(BonusGameFinishOverlay::OnStartAutoGames, &BaseGame::StartAutoGames);
}

void BaseGame::OnStart() {
  playerPicks = LoadPicks();
  OnMarksUpdated.Invoke();
  ClaimGiftPopup::Show();
  // Fields are numbered from 1, like the numbers on the board.
  for (int number = 1; number <= std::ssize(numberFields); ++number) FieldOf(number).Init(number, *this);
  for (int number = 1; LiveNumberField * field : liveNumberFields) field->Init(number++);
  OnInitSetBonusGamePanels.Invoke(false);
  OnNewRoundReadyWithUserInput.Invoke();
  OnHideBonusUI.Invoke();
  OnGameLoadedAndReady.Invoke();
}

// The picks.

bool BaseGame::IsPick(int number) const { return NumberPicker::Contains(playerPicks, number); }

void BaseGame::TogglePicks(int number) {
  // Clears the board before the first change. UpdateAllNumberFieldsUI sets the flag, so further
  // taps skip this until it is cleared again.
  if (!HasResetFields) UpdateAllNumberFieldsUI();
  if (IsPick(number)) {
    std::erase(playerPicks, number);
  } else if (GetPlayerPickCount() == maxPickAmount) {
    // A number beyond the limit is refused and the picks stay as they were.
    SelectionInfoMessage::Show();
  } else {
    playerPicks.push_back(number);
  }
  GlobalsAccessor::SetSavedPlayerPicks(playerPicks);
  OnMarksUpdated.Invoke();
  OnPaytableUpdate.Invoke();
}

// Replaces whatever was picked by hand, and picks as many numbers as are allowed.
void BaseGame::QuickPick() { SetPicks(NumberPicker::ShuffleNumbers(1, numberRange, maxPickAmount)); }

void BaseGame::ClearPicks() { SetPicks({}); }

void BaseGame::SetPicks(std::vector<int> picks) {
  playerPicks = std::move(picks);
  // Stored with each change, so that OnStart can restore the picks in the next scene.
  GlobalsAccessor::SetSavedPlayerPicks(playerPicks);
  UpdateAllNumberFieldsUI();
  OnPaytableUpdate.Invoke();
}

void BaseGame::UpdateAllNumberFieldsUI() {
  for (NumberField* field : numberFields) field->TogglePick(true);
  HasResetFields = true;
}

// The checks, the stake and the draw.

void BaseGame::DoRoll() {
  // Rounds must not overlap, so none starts during a reveal or while another is scheduled.
  // AutoDoRoll and StartAutoGames clear the scheduled one before they call this.
  if (IsRevealing() || nextRoundRoutine.IsRunning()) return Log::Error("THIS SHOULD NOT HAPPEN");
  PreDoRoll();
  if (MainDoRoll()) PostDoRoll();
}

// Runs before the checks, so even a round that is then refused has wiped the last draw from the
// board.
void BaseGame::PreDoRoll() {
  UpdateAllNumberFieldsUI();
  randomComputerRolls.clear();
  OnHideWinAmount.Invoke();
  // Minus one can't be a number of catches, while zero can.
  currHits = -1;
  OnResetPaytableColor.Invoke();
  OnMarksUpdated.Invoke();
}

bool BaseGame::MainDoRoll() {
  IsBonusRound = IsBonusGameActive();
  // Free games need valid picks but no stake. With wrong picks the stake isn't looked at, so the
  // player gets one message and not two.
  if (!CheckPicks() || (!IsBonusRound && !CheckStake())) {
    OnUpdateAutoGamesRemainingButton.Invoke(0);
    return false;
  }

  OnRoundAccepted();
  OnStartRoundUIEvent.Invoke();
  GlobalsAccessor::SetGamesPlayed(GlobalsAccessor::GamesPlayed() + 1);
  FavoriteGameModeParser::ModePlayed(type, 1);
  IsGameActive = true;
  // Must come before PostDoRoll, since this counts the paid round that DrawNumbers then checks for
  // an arranged win.
  if (!IsBonusRound) TakeStake();

  if (IsAutoGamesActive()) {
    if (!IsBonusRound) ++autoGamesPlayed;
    // Shown before it is counted down, so the button includes the round that now begins: of ten
    // games, the first shows 10 and leaves 9. When playing until a bonus game, the count stays
    // put.
    OnUpdateAutoGamesRemainingButton.Invoke(autoGamesRemaining);
    if (!autoGamesUntilBonusGame) --autoGamesRemaining;
  }
  return true;
}

bool BaseGame::CheckPicks() {
  if (GetPlayerPickCount() >= minPickAmount && GetPlayerPickCount() <= maxPickAmount) return true;
  OnWrongPlayerPickAmount.Invoke();
  // An auto-play left waiting would lock the menus, and then run at whatever the max-bet button stakes.
  LeaveAutoMode();
  return false;
}

bool BaseGame::CheckStake() {
  if (CashLogic::ValidateBetAmount()) return true;
  if (IsAutoGamesActive()) {
    // Has to be sent before the buffer is cleared, which sets autoGamesPlayed to zero.
    OnNotEnoughCashAutoBreak.Invoke(autoGamesPlayed);
    // Emptied before the wrap-up, which would otherwise schedule another round that can't be paid
    // for.
    ClearAutoGameBuffer();
    GameWrapUp();
    OnSetButtonsAfterTicking.Invoke();
  } else {
    OnNotEnoughCash.Invoke();
  }
  return false;
}

void BaseGame::TakeStake() {
  ArrangedWin::CountPaidRound();
  OnRemoveBetPlacement.Invoke();
  TrackGame();
}

// Reached only through TakeStake, so free games aren't reported.
void BaseGame::TrackGame() const {
  FirebaseEventCreator::LogEvent("Games_Played",
                                 {{"Type", std::string(ToString(type))},
                                  {"Bet_Amount", CashLogic::GetCurrentBetValue()},
                                  {"Bet_Increment", std::to_string(GlobalsAccessor::BetIncrement())},
                                  {"Bet_Per_Game", CashLogic::Stake()},
                                  {"Numbers_Selected", std::to_string(GetPlayerPickCount())}});
  switch (type) {
    case GameModeType::Classic: return ZOZ::analytics.TrackEvent(AnalyticsHandlerAdjust::GAMES_CLASSIC);
    case GameModeType::Vidirir: return ZOZ::analytics.TrackEvent(AnalyticsHandlerAdjust::GAMES_PREHISTORIC);
    case GameModeType::Dizovezuz: return ZOZ::analytics.TrackEvent(AnalyticsHandlerAdjust::GAMES_DIZOVEZUZ);
    case GameModeType::TripleTrouble:
      return ZOZ::analytics.TrackEvent(AnalyticsHandlerAdjust::GAMES_3X_TROUBLE);
    // The remaining modes are reported to Firebase alone.
    default: return;
  }
}

void BaseGame::PostDoRoll() {
  randomComputerRolls = DrawNumbers();
  OnNumbersDrawn();
  // Saved once the numbers are known and before the first ball drops, so a round broken off during
  // the reveal leaves a record of its win. PayRound clears it.
  Owed().Save();
  showRollsRoutine = StartRoutine(SetPickUI());
}

std::vector<int> BaseGame::DrawNumbers() const {
  if (DebugMenu::DebugGameRoll) {
    // An empty list means that no numbers were chosen, and the draw goes on as usual.
    if (std::vector<int> chosen = DebugGameRolls::GetDebugComputerRolls(); !chosen.empty()) return chosen;
  }
  // Asking uses up the arranged win, so it is done only when its draw will be used. Numbers chosen
  // for debugging leave it for later.
  if (ArrangedWin::TakeIfDue()) return ArrangedWin::DrawFor(playerPicks);
  return NumberPicker::ShuffleNumbers(1, numberRange, computerRolls);
}

UnpaidRound BaseGame::Owed() const {
  return {type, playerPicks, CashLogic::GetCurrentBetValue(), GlobalsAccessor::BetIncrement(),
          CashLogic::RoundWinInCredits()};
}

int BaseGame::GetMatchingNumbers() const {
  return NumberPicker::CountMatches(playerPicks, randomComputerRolls);
}

// The reveal.

Routine BaseGame::SetPickUI() {
  for (int index = 0; index < std::ssize(randomComputerRolls); ++index) {
    // The announcement has to finish before its ball drops; the pause after the ball then sets the
    // pace.
    co_await AnnounceBall(index);
    DropBall(index);
    co_await Intervals(1);
  }
  showRollsRoutine = {};  // first, since a round without a win wraps up within its payout
  SettleRound();
}

// Ends at once, so balls follow each other at the plain interval.
Routine BaseGame::AnnounceBall(int) { co_return; }

void BaseGame::DropBall(int index) { DropBallAs(index, SpecialState::Standard); }

void BaseGame::DropBallAs(int index, SpecialState look) {
  const int number = randomComputerRolls[index];
  // The last argument alternates, being true for the first, third and fifth ball and so on.
  OnDropNumber.Invoke(number, static_cast<int>(LookOf(number, look)), index % 2 == 0);
}

bool BaseGame::IsBallAt(int index, int number) const {
  // An index past the draw is simply no match, as when PreDoRoll has cleared the numbers.
  return index < std::ssize(randomComputerRolls) && randomComputerRolls[index] == number;
}

SpecialState BaseGame::LookOf(int number, SpecialState look) const {
  // Relies on the order of SpecialState: each look must be followed directly by its counterpart
  // for a picked number.
  return IsPick(number) ? static_cast<SpecialState>(static_cast<int>(look) + 1) : look;
}

Seconds BaseGame::Intervals(float count) {
  // A higher game speed shortens the wait: with a waitDuration of 0.2 and a speed of 2, three
  // intervals last 0.3 seconds. The speed must not be zero.
  return {count * waitDuration / static_cast<float>(GlobalsAccessor::GameSpeed())};
}

void BaseGame::ToggleNumberField(int number) { FieldOf(number).ToggleCatch(); }

void BaseGame::SettleRound() {
  PayRound();
  OnShowBonusUI.Invoke();
}

void BaseGame::PayRound() {
  // Dropped before the win is paid out, so that the record can't lead to a second payment.
  UnpaidRound::Clear();
  OnRewardWinEarnings.Invoke();
  // Between automatic rounds the game stays active and no ad is considered; GameWrapUp decides
  // what comes next.
  if (IsAutoGamesActive()) return;
  OnNewRoundReadyWithUserInput.Invoke();
  CheckForInterstitialAd();
  IsGameActive = false;
}

void BaseGame::CheckForInterstitialAd() {
  const bool adReady = ZOZ::ads.IsInterstitialAdReady();
  // No ad follows a win, and none comes up to a count of seven app starts, after ads were bought
  // off, or too soon after the last one.
  if (!adReady || CashLogic::DidWin || GlobalsAccessor::AppStarts() <= kAppStartsWithoutAds ||
      GlobalsAccessor::PermaRemoveAdsActive() || GlobalsAccessor::GamesSinceLastAd() < gamesTillNextAd) {
    return;
  }
  AdHandler::ShowInterstitialAd();
  // Starts the wait for the next ad over again.
  GlobalsAccessor::SetGamesSinceLastAd(0);
}

// The wrap-up and auto-play.

void BaseGame::GameWrapUp() {
  // A stop pressed while balls are falling must not cut the round short, since it hasn't been paid
  // yet.
  if (IsRevealing()) return;
  if (IsAutoGamesActive()) return ScheduleNextRound();

  nextRoundRoutine.Stop();  // the player has stopped in the pause between two rounds
  if (GameBottomUI::pressedStop || wasAutoMode) Audio::Play(AudioNames::auto_end);
  // Worked out before LeaveAutoMode, which clears both flags. It is true when auto-play ended
  // without the stop button.
  const bool ranOut = wasAutoMode && !GameBottomUI::pressedStop;
  LeaveAutoMode();
  OnGameWrapUpNoAutoGamesFollowUp.Invoke();
  IsGameActive = false;
  if (ranOut) PayoutSimulator::OnAutoPlayEnded();
}

void BaseGame::ScheduleNextRound() {
  // More than one event can ask for a wrap-up after the same round; only the first schedules the
  // next one.
  if (!nextRoundRoutine.IsRunning()) nextRoundRoutine = StartRoutine(AutoDoRoll());
}

Routine BaseGame::AutoDoRoll() {
  // The pause is doubled after a win. A delay of 1 at speed 2 gives half a second, or a whole one
  // after a win.
  const float pause = CashLogic::DidWin ? 2 * nextAutoGameDelay : nextAutoGameDelay;
  co_await Seconds{pause / static_cast<float>(GlobalsAccessor::GameSpeed())};
  // Cleared first, because DoRoll refuses to start while this routine counts as running.
  nextRoundRoutine = {};
  DoRoll();
}

void BaseGame::StartAutoGames(int autoGames) {
  nextRoundRoutine.Stop();  // paying free games that won nothing has scheduled the round that starts here
  // Outlasts the countdown, so that GameWrapUp still knows after the last game that auto-play was
  // on.
  wasAutoMode = true;
  autoGamesRemaining = autoGames;
  DoRoll();
}

void BaseGame::StartAutoGamesUntilBonusGame() {
  // Keeps MainDoRoll from counting down, so the large number serves only to keep auto-play active.
  autoGamesUntilBonusGame = true;
  StartAutoGames(kEndlessAutoGames);
}

void BaseGame::StartBonusGameAutoGames(int autoGames) {
  // Puts the player's own auto-play aside during the free games: with 7 left and 10 free games, 10
  // are now remaining and 7 remembered. GetAutoGamesRemaining hands them back.
  rememberNonBonusGameAutoGames = std::exchange(autoGamesRemaining, autoGames);
  DoRoll();
}

void BaseGame::ClearAutoGameBuffer() {
  autoGamesPlayed = autoGamesRemaining = 0;
  autoGamesUntilBonusGame = false;
}

void BaseGame::LeaveAutoMode() {
  ClearAutoGameBuffer();
  GameBottomUI::pressedStop = wasAutoMode = false;
  Services::Get<Device>().SetSleepTimeout(SleepTimeout::SystemSetting);
}

bool BaseGame::IsAutoGamesActive() const {
  // The counter isn't the only ground: IsBonusGame alone keeps rounds following each other, even
  // with no auto games left.
  return autoGamesRemaining > 0 || HasAutoGamesLeft() || InitBonusGame != DoInitBonusGame || IsBonusGame;
}

int BaseGame::GetAutoGamesRemaining() {
  // Outside free games, reading the remembered number also resets it, so a second call returns 0.
  return IsBonusGame ? BonusGamesAmount() : std::exchange(rememberNonBonusGameAutoGames, 0);
}

// The template's own free-game display.

void BaseGame::RefreshBonusGameTexts() {
  // The texts and panels of this display are optional, and one that isn't set is passed over.
  if (bonusGamesRemaining) bonusGamesRemaining->SetText(std::to_string(remainingBonusGames));
  if (bonusGamesCompleted) bonusGamesCompleted->SetText(std::to_string(completedBonusGames));
}

void BaseGame::SetNewBonusGameWins(double credits) {
  if (bonusGameWins) bonusGameWins->SetText(NumberFormat::General(credits));
}

void BaseGame::SetBonusGamePanels(bool shown) {
  if (bonusGamePanels) bonusGamePanels->SetActive(shown);
}
