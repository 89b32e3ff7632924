/*
 * Plays the live show against an embedded backend with seeded draws and checks what is drawn,
 * marked, spoken and displayed. Tests place themselves by the seconds left until the next draw:
 * `EnterAt` opens the scene at such a moment, `RunTo` runs on to another, and `Away` leaves the
 * game for a while. The fixture's listeners collect landed numbers, finished draws and played
 * clips, to be compared with the numbers that `LiveKenoHandler` holds. These lists keep growing,
 * so a test that wants a single show clears them first. The meddler holds or fails chosen calls to
 * make numbers late or absent.
 */
#include <set>

#include <fmt/format.h>

#include "backend/login_handler.h"
#include "backend/playfab_user_data.h"
#include "foundation/globals_accessor.h"
#include "foundation/number_converter.h"
#include "foundation/qb_time.h"
#include "livekeno/full_screen_loader.h"
#include "livekeno/host_voice_handler.h"
#include "livekeno/jackpot_handler.h"
#include "livekeno/jackpot_winner_overlay.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_info_panel.h"
#include "livekeno/live_keno_server_data.h"
#include "livekeno/live_number_field.h"
#include "livekeno/winners_overlay.h"
#include "lobby/gamemode_selection.h"
#include "lobby/popups/connection_error_popup.h"
#include "lobby/profile/profile_popup.h"
#include "platform/animator.h"
#include "platform/frame_clock.h"
#include "platform/services.h"
#include "platform/text.h"
#include "server/core.h"
#include "standins/backend/provide_backend.h"
#include "support/game_test.h"
#include "support/meddler.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAreArray;
using Stage = LiveKeno::PreShowState;

constexpr double kInterval = protocol::kDrawInterval.count();
// The small talk, as opposed to the announcements that are tied to a moment of the countdown.
constexpr std::array<std::string_view, 5> kRandomPhrases{
    HostVoiceHandler::PHRASE_DONT_FORGET_TO_BUY_YOUR_TICKETS,
    HostVoiceHandler::PHRASE_HOW_ARE_YOUR_FEELING_TODAY, HostVoiceHandler::PHRASE_HOWS_YOUR_DAY,
    HostVoiceHandler::PHRASE_THE_ROOM_IS_FILLING_UP, HostVoiceHandler::PHRASE_WE_ARE_HAPPY_TO_SEE_YOU_HERE};

class LiveShowTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    // A fixed seed makes the draws repeatable. `network` is filled in here and must not be used
    // earlier.
    ProvideEmbeddedBackend({.country = "US", .drawSource = server::SeededDraws(1)}, Meddler::Into(network));
    LiveKeno::OnNumberDrawn.AddListener(this, [this](int, int number) { landed.push_back(number); });
    LiveKeno::OnNumberDrawingFinished.AddListener(this, [this](int drawID) { finished.push_back(drawID); });
    Audio::OnPlayed.AddListener(this, [this](std::string_view item) { played.emplace_back(item); });
  }

  // Throws when no draw lies ahead, so the timetable must have arrived.
  static int NextDraw() { return LiveKenoServerData::GetNextDraw().value().drawID; }
  static double SecondsLeft() {
    return (LiveKenoServerData::GetNextDraw().value().timestamp - QBTime::UtcNow()).TotalSeconds();
  }
  /// Runs until the next time that a draw is that far off.
  void RunTo(double secondsLeft) { Wait(std::fmod(SecondsLeft() - secondsLeft + kInterval, kInterval)); }

  void OpenScene() {
    GamemodeSelection::Enter(GameModeType::LiveKeno);
    WaitForScene("LiveGamescene");
  }
  /// The scene opens about half a second later.
  void EnterAt(double secondsLeft) {
    StartInLobby();
    WaitUntil([] { return LiveKenoServerData::GetNextDraw().has_value(); });
    // Most of the way is spent away, which spares running its frames, and ends 2 s early so that
    // `RunTo` can settle on the moment. With 150 s left, `EnterAt(100)` is away for 48 s and then
    // runs for about 2. The argument may be at most kInterval - 2, or the dividend could turn
    // negative.
    Away(std::fmod(SecondsLeft() - secondsLeft - 2 + kInterval, kInterval));
    RunTo(secondsLeft);
    OpenScene();
    RunFrames(5);
  }

  static std::vector<int> Marked() {
    std::vector<int> marked;
    // The fields are in the order of their numbers, starting at 1. The result is therefore
    // ascending, while `landed` is in the order of the draw, and the two are compared without
    // regard to order.
    for (int number = 1; const LiveNumberField* field : Find<LiveKeno>().numberFields) {
      if (field->animator->CurrentState() == LiveNumberField::animCatch) marked.push_back(number);
      ++number;
    }
    return marked;
  }
  static Stage CurrentStage() { return Find<LiveKeno>().CurrentShowState(); }
  static bool BoardIsShown() { return Find<LiveKeno>().numberFieldsHolder->ActiveSelf(); }
  static bool IsWaitingForNumbers() { return Find<LiveKeno>().loader->ActiveSelf(); }
  // Not the same as waiting for numbers: this is the full-screen loader, while the other belongs
  // to the show itself.
  static bool IsCovered() { return Find<FullScreenLoader>().loader->ActiveSelf(); }
  static bool ShowsConnectionError() { return ConnectionErrorPopup::instance->Object().ActiveSelf(); }
  // Throws if the numbers of that draw have not been received.
  static const std::vector<int>& NumbersOf(int drawID) { return LiveKenoHandler::drawNumbersSets.at(drawID); }

  std::vector<std::string> Played(std::string_view prefix) const {
    std::vector<std::string> items;
    std::ranges::copy_if(played, std::back_inserter(items),
                         [&](const auto& item) { return item.starts_with(prefix); });
    return items;
  }

  /// The next draw is shown whole, and once.
  void ExpectNextShowToRun() {
    // The ID is read before running on, so at least 3 s must be left; with fewer, `RunTo(3)` would
    // pass this draw and stop before the following one. The lists are cleared just before the
    // start, which keeps an earlier show out of them.
    const int drawID = NextDraw();
    RunTo(3);
    landed.clear();
    finished.clear();
    RunTo(115);
    EXPECT_THAT(landed, ElementsAreArray(NumbersOf(drawID)));
    EXPECT_THAT(finished, ElementsAre(drawID));
    EXPECT_TRUE(Shows(fmt::format("Draw #{} Winning Numbers", drawID)));
  }

  Meddler* network = nullptr;
  std::vector<int> landed;
  std::vector<int> finished;
  std::vector<std::string> played;
};

TEST_F(LiveShowTest, ABreakCountsDownToAShowAndEndsInTheNextBreak) {
  int closings = 0;
  LiveKeno::OnCloseWinningsUI.AddListener(this, [&] { ++closings; });
  std::map<std::string, std::vector<int>> spokenAt;  // by clip, the whole seconds left
  Audio::OnPlayed.AddListener(this, [&](std::string_view item) {
    // Numbers are left out, as is a clip played while no draw lies ahead. The cast cuts off the
    // fraction, so 30.9 s counts as 30.
    if (!item.starts_with("number_") && LiveKenoServerData::GetNextDraw())
      spokenAt[std::string(item)].push_back(static_cast<int>(SecondsLeft()));
  });
  EnterAt(100);
  const int drawID = NextDraw();
  RunTo(62);
  EXPECT_EQ(CurrentStage(), Stage::PreShowAfterGame);
  EXPECT_TRUE(Shows(fmt::format("Draw #{} Winning Numbers", drawID - 1)));
  for (const int number : NumbersOf(drawID - 1)) EXPECT_THAT(Texts(), Contains(std::to_string(number)));
  // None at 62 s and about ten at 50 s fit one call a second from the last minute on.
  EXPECT_EQ(closings, 0);
  RunTo(50);
  EXPECT_NEAR(closings, 10, 1);

  RunTo(20);
  EXPECT_EQ(CurrentStage(), Stage::PreShow30Secs);
  RunTo(5.5);
  EXPECT_TRUE(Shows(fmt::format("Draw #{} Starts in", drawID)));
  // The countdown shows whole seconds, rounded down from the 5.5 that are left.
  EXPECT_THAT(Texts(), Contains("5"));

  // Stops in the middle of the show, where the board must hold the balls landed so far and no
  // others.
  WaitUntil([&] { return landed.size() == 7; });
  EXPECT_THAT(Marked(), UnorderedElementsAreArray(landed));
  EXPECT_TRUE(Shows("Live Winners"));
  EXPECT_THAT(Played("live_countdown"), SizeIs(testing::AllOf(testing::Ge(9), testing::Le(10))));
  const std::vector<std::string> phrases = Played("phrase_");
  EXPECT_GE(phrases.size() + Played("joke_").size(), 6) << "she chats between her announcements";
  EXPECT_EQ(phrases.front(), "phrase_welcome_to_live_keno");
  // The last three phrases must be these announcements, with no small-talk phrase between them.
  EXPECT_THAT(std::vector(phrases.end() - 3, phrases.end()),
              ElementsAre("phrase_next_draw_in_30_seconds", "phrase_are_you_ready", "phrase_lets_start"));
  EXPECT_THAT(spokenAt["phrase_next_draw_in_30_seconds"], ElementsAre(30));
  EXPECT_THAT(spokenAt["phrase_are_you_ready"], ElementsAre(11));
  EXPECT_THAT(spokenAt["phrase_lets_start"], ElementsAre(1));
  for (const auto& [clip, seconds] : spokenAt) {
    // Only jokes and small talk are bound to the windows below. The one between 20 and 24 s lies
    // between the announcements at 30 and 11 s.
    if (!clip.starts_with("joke_") && std::ranges::count(kRandomPhrases, clip) == 0) continue;
    // Planned 6 to 14 s ahead, and only where it cannot run into an announcement.
    for (const int second : seconds) EXPECT_TRUE(second > 40 || (second > 20 && second < 24)) << clip;
  }

  // Five seconds after the announcement at 120 s, so the show is over and the board is gone.
  RunTo(115);
  EXPECT_THAT(landed, ElementsAreArray(NumbersOf(drawID)));
  EXPECT_THAT(finished, ElementsAre(drawID));
  EXPECT_FALSE(BoardIsShown());
  EXPECT_EQ(Played("phrase_").back(), "phrase_next_draw_begins_in_two_minutes");
  EXPECT_THAT(spokenAt["phrase_next_draw_begins_in_two_minutes"], ElementsAre(120));
  EXPECT_THAT(spokenAt["phrase_welcome_to_live_keno"], SizeIs(1)) << "only on entry";
  ExpectNextShowToRun();
}

TEST_F(LiveShowTest, EachBallWaitsForItsReadingAndForTheMinimum) {
  EnterAt(5);
  double lastLanding = 0;
  int readings = 0;
  HostVoiceHandler::OnNumberAudioCompleted.AddListener(this, [&] { ++readings; });
  LiveKeno::OnNumberDrawn.AddListener(this, [&] {
    // The exchange stores this landing's time and yields the previous one. For the first ball that
    // is 0, so its gap is the whole time on the clock.
    EXPECT_GE(FrameClock::Time() - std::exchange(lastLanding, FrameClock::Time()), 1.55);
    // The ball landing now has not been read yet, hence one fewer. `ssize` is signed, so an empty
    // list would give -1 and not a huge number.
    EXPECT_GE(readings, std::ssize(landed) - 1);
  });
  WaitUntil([&] { return !finished.empty(); }, 70);
  // The last ball is read to its end as well before the draw counts as finished.
  EXPECT_EQ(readings, protocol::kBallsPerDraw);
}

TEST_F(LiveShowTest, JoiningLateMarksABallForEveryThreeSecondsAndGoesOn) {
  // Thirty seconds into the show, at one ball for every three seconds, ten balls must be on the
  // board.
  EnterAt(kInterval - 30);
  // The draw being shown has begun, so it is the one before the next.
  const int drawID = NextDraw() - 1;
  const std::vector<int>& numbers = NumbersOf(drawID);
  EXPECT_THAT(Marked(), UnorderedElementsAreArray(numbers.begin(), numbers.begin() + 10));
  WaitUntil([&] { return !finished.empty(); });
  // The balls marked at once on entry are reported as drawn too, so the list is complete and in
  // order.
  EXPECT_THAT(landed, ElementsAreArray(numbers));
  EXPECT_THAT(Played("phrase_welcome"), IsEmpty());
}

TEST_F(LiveShowTest, NumbersThatComeLateStartTheShowAfterAWait) {
  EnterAt(15);
  const int drawID = NextDraw();
  network->holding = "GetDrawOutcome";
  // Ten seconds into the show, with its numbers still held back.
  RunTo(kInterval - 10);
  EXPECT_TRUE(IsWaitingForNumbers());
  network->Release();
  WaitUntil([&] { return !finished.empty(); });
  EXPECT_THAT(landed, ElementsAreArray(NumbersOf(drawID)));
  EXPECT_FALSE(IsWaitingForNumbers());
}

TEST_F(LiveShowTest, NumbersThatComeAfterTheirMinuteAreNotShown) {
  EnterAt(15);
  // The second round also leaves and returns during the wait, which must not bring the late
  // numbers onto the board either.
  for (const bool returnsWhileWaiting : {false, true}) {
    const int drawID = NextDraw();
    network->holding = "GetDrawOutcome";
    landed.clear();
    RunTo(kInterval - 5);
    if (returnsWhileWaiting) Away(5);
    // By now the show's time is over, so the released numbers belong only in the list of results.
    RunTo(100);
    network->Release();
    Wait(2);
    EXPECT_THAT(landed, IsEmpty());
    EXPECT_FALSE(IsWaitingForNumbers() || IsCovered());
    EXPECT_TRUE(Shows(fmt::format("Draw #{} Winning Numbers", drawID)));
    ExpectNextShowToRun();
  }
}

TEST_F(LiveShowTest, NumbersThatNeverComeLeadBackToTheLobby) {
  EnterAt(15);
  network->failing = "GetDrawOutcome";
  // Leaving with 15 s to go and staying away for 20 brings the player back five seconds into a
  // show whose numbers cannot be had.
  Away(20);
  Wait(2);
  EXPECT_TRUE(IsCovered());
  WaitUntil(ShowsConnectionError);
  Wait(1);
  Tap("continue");
  WaitForScene("Lobby");
}

TEST_F(LiveShowTest, TheSoundThatTheLoaderMutesComesBackWithIt) {
  EnterAt(100);
  const auto volumes = [] { return Audio::CategoryVolume("Music") + Audio::CategoryVolume("Sound"); };
  const float usual = volumes();
  // Two ways for the loader to end: the draw requests finish, or its object is switched off from
  // outside. Each must restore the sound by itself.
  const Action endings[] = {[] { LiveKenoHandler::OnAllDrawRequestsFinished.Invoke(); },
                            [] { Find<FullScreenLoader>().Object().SetActive(false); }};
  for (const Action& end : endings) {
    LoginHandler::OnApplicationFocusStart.Invoke();
    // The sum of the two volumes is 0 only if both categories are silent.
    EXPECT_EQ(volumes(), 0);
    end();
    EXPECT_EQ(volumes(), usual);
  }
}

TEST_F(LiveShowTest, WithoutATimetableItShowsTheConnectionError) {
  // Held before the login, so no timetable arrives. `EnterAt` is of no use here, since it waits
  // for a next draw.
  network->holding = "GetDrawsTimetable";
  StartInLobby();
  OpenScene();
  Wait(2);
  EXPECT_TRUE(ShowsConnectionError());
  Tap("continue");
  WaitForScene("Lobby");
}

TEST_F(LiveShowTest, AReturnThatCannotReachTheServerLeadsToTheLobby) {
  EnterAt(100);
  network->failing = "{";  // every call
  Away(5);
  WaitForScene("Lobby");
}

TEST_F(LiveShowTest, TheFiguresFollowTheJackpotsTheBalanceAndTheShow) {
  EnterAt(100);
  const auto grand = [] {
    return NumberConverter::ShowTotalCurrency(JackpotHandler::GetCurrentJackpot(JackpotType::Grand));
  };
  const std::string atEntry = grand();
  Wait(10);
  // The jackpot keeps moving, so the expected text is worked out anew at each check.
  WaitUntil([&] { return Shows("GRAND: " + grand()); }, 4);
  EXPECT_NE(grand(), atEntry);

  // A purchase in the middle of a count-up.
  GlobalsAccessor::AddCashWithEvent(5'000, CashEarnedType::LiveKeno);
  RunFrames(3);
  GlobalsAccessor::RemoveCashWithEvent(600, CashSpendType::LiveKeno);
  Wait(1);
  // The net change is 4,400. The display must end at the balance after the purchase and not at the
  // target of the count-up that it interrupted.
  EXPECT_TRUE(Shows("14400 CREDITS"));

  WaitUntil([&] { return landed.size() == 3; }, 120);
  // Three of the twenty balls have landed, which leaves 17.
  EXPECT_EQ(Find<LiveKenoInfoPanel>().remainingDrawsCount->GetText(), "17");
  EXPECT_THAT(Texts(), Contains(fmt::format("#{}", NextDraw() - 1)));
  EXPECT_FALSE(Shows("MINOR"));
  Tap("info");
  WaitForText("MINOR +");
}

struct Absence {
  double leavesAt;  ///< Seconds before a draw.
  double seconds;
  std::optional<Stage> returnsTo;  ///< None for a show.
};

// GoogleTest finds this through the argument's namespace and describes a case as, say, 5sFrom60
// instead of printing its bytes.
void PrintTo(const Absence& absence, std::ostream* out) {
  *out << absence.seconds << "sFrom" << absence.leavesAt;
}

class LiveShowAbsenceTest : public LiveShowTest, public testing::WithParamInterface<Absence> {};

TEST_P(LiveShowAbsenceTest, AReturnFindsTheStageOfTheClock) {
  const auto [leavesAt, seconds, returnsTo] = GetParam();
  EnterAt(70);
  // From 70 s, a smaller value lies in the same break, while 170 is reached only after the draw,
  // with its show already running.
  RunTo(leavesAt);
  Away(seconds);
  Wait(2);
  EXPECT_FALSE(IsCovered() || IsWaitingForNumbers());
  EXPECT_GT(Audio::CategoryVolume("Sound"), 0);
  EXPECT_EQ(BoardIsShown(), !returnsTo);
  EXPECT_EQ(LiveKenoHandler::nextDrawID, NextDraw());
  if (returnsTo) {
    EXPECT_EQ(CurrentStage(), returnsTo);
    landed.clear();
    // During a break no ball may land, not even one left over from a show that was missed.
    Wait(2);
    EXPECT_THAT(landed, IsEmpty());
  } else {
    const int drawID = NextDraw() - 1;
    // One ball for every three seconds since the draw. Leaving at 5 s for 25 s and waiting 2 more
    // gives about 22 s, so around 7 balls, give or take 2.
    EXPECT_NEAR(Marked().size(), (kInterval - SecondsLeft()) / 3, 2);
    WaitUntil([&] { return !finished.empty(); });
    EXPECT_THAT(Marked(), UnorderedElementsAreArray(NumbersOf(drawID)));
    // A show cut short by the absence must not report its end as well.
    EXPECT_THAT(finished, ElementsAre(drawID));
  }
  ExpectNextShowToRun();
}

// Subtract the absence from the time of leaving to find the return: 60 - 35 leaves 25 s, within
// the last thirty, and 5 - 25 is 20 s into the show. 170 - 190 skips the rest of one show and a
// whole break and lands in the next show. The last case adds a full day to an earlier one and
// expects the same stage.
INSTANTIATE_TEST_SUITE_P(, LiveShowAbsenceTest,
                         testing::Values(Absence{60, 5, Stage::PreShowAfterGame},
                                         Absence{60, 35, Stage::PreShow30Secs},
                                         Absence{25, 15, Stage::PreShow10Secs}, Absence{5, 25, {}},
                                         Absence{5, 90, Stage::PreShowAfterGame}, Absence{170, 10, {}},
                                         Absence{170, 70, Stage::PreShowAfterGame}, Absence{170, 190, {}},
                                         Absence{170, 86'400 + 70, Stage::PreShowAfterGame}));

TEST_F(LiveShowTest, LeavingSilencesTheHostAndTheShowCanBeJoinedAgain) {
  EnterAt(kInterval - 5);
  WaitUntil([&] { return landed.size() == 4; });
  Tap("home");
  WaitForScene("Lobby");
  // Cleared only once the lobby is open, so what is counted was played after leaving.
  played.clear();
  Wait(3);
  EXPECT_THAT(Played("number_"), IsEmpty());
  OpenScene();
  WaitUntil([&] { return !finished.empty(); });
  // The board must also hold the balls that fell while the player was in the lobby.
  EXPECT_THAT(Marked(), UnorderedElementsAreArray(NumbersOf(finished.front())));
}

TEST_F(LiveShowTest, ABannedPlayerIsToldOnce) {
  StartInLobby();
  Services::Get<server::Core>().SetBanned(PlayFabUserData::PlayFabId, true);
  // The ban was set on the server alone; coming back from a short absence makes the game learn of
  // it.
  Away(1);
  WaitUntil(PlayFabUserData::IsBanned);
  OpenScene();
  Wait(2);
  // The message covers the scene, so the home button cannot be reached until it is closed. On the
  // second visit the button is free at once.
  EXPECT_FALSE(CanTap("home"));
  Tap("close");
  Wait(1);
  Tap("home");
  WaitForScene("Lobby");
  Wait(2);
  OpenScene();
  Wait(2);
  EXPECT_TRUE(CanTap("home"));
}

TEST_F(LiveShowTest, WinnersAreNamedLiterallyAndThePlayerAsTheyAreNow) {
  EnterAt(100);
  Wait(1);
  const int drawID = LiveKenoHandler::lastDrawID;
  // Written straight into the game's own record of the outcome, under its last ball, so no real
  // winners are needed.
  LiveKenoHandler::outcomeSets.at(drawID).back().winners = {
      {"other", "<b>Bo</b> is bold today", "3", 150'000, 7},
      {PlayFabUserData::PlayFabId, "Old name", "4", 200, 2}};
  auto& list = Find<WinnersOverlay>();
  list.ShowCurrentWinners();
  // Neither call may replace the list on display with an empty one; the winners must still be
  // there below.
  list.SetCurrentWinnersState(drawID, 0);   // no winners
  list.SetCurrentWinnersState(drawID, 20);  // no such ball
  PlayFabUserData::UpdateDisplayName("New name");
  Wait(1);
  // The first name appears with its tags as plain text and cut to 15 characters, and 150'000 is
  // shown as $1,500. The second entry carries the player's new name in place of the recorded one.
  EXPECT_THAT(Texts(),
              testing::IsSupersetOf<std::string>({fmt::format("#{} Winners", drawID), "1.", "<b>Bo</b> is bo",
                                                  "HIT 7", "$1,500", "2.", "New name"}));
  EXPECT_FALSE(Shows("No winners yet"));
  Tap("winner");
  EXPECT_TRUE(ProfilePopup::IsActive());
}

TEST_F(LiveShowTest, TheBannerAnnouncesOnlyOthersJackpots) {
  EnterAt(100);
  JackpotWinnerData winner{PlayFabUserData::PlayFabId, "<s>Ann", "2", 412'345, {}, JackpotType::Major};
  JackpotWinnerOverlay::Show(winner);
  Wait(1);
  // The winner has the player's own ID, so there is no banner. The same win under another ID
  // brings one.
  EXPECT_FALSE(Shows("just won"));
  winner.playfabID = "other";
  JackpotWinnerOverlay::Show(winner);
  Wait(1);
  EXPECT_TRUE(Shows("<s>Ann just won the Live Major Jackpot and claimed $4,123.45"));
  // Together with the second before, the banner has had 7 s to disappear.
  Wait(6);
  EXPECT_FALSE(Shows("just won"));
}

TEST_F(LiveShowTest, TheHostSpellsNumbersOut) {
  // The digits come first, then the number as a whole: 13 is read as 1, 3, 13. From the tens on it
  // is put together from two clips, so 45 ends in 40 and 5, while 40 needs just one and 7 is read
  // once.
  const std::map<int, std::vector<std::string>> kReadings{
      {7, {"number_7"}},
      {13, {"number_1", "number_3", "number_13"}},
      {40, {"number_4", "number_0", "number_40"}},
      {45, {"number_4", "number_5", "number_40", "number_5"}}};
  int readings = 0;
  HostVoiceHandler::OnNumberAudioCompleted.AddListener(this, [&] { ++readings; });
  for (const auto& [number, clips] : kReadings) {
    HostVoiceHandler::ReadNumber(80);  // cut off, and so never completed
    // Drops the clips of the reading that is about to be cut off.
    played.clear();
    HostVoiceHandler::ReadNumber(number);
    Wait(4);
    // The linking clips are left out of the comparison, which is about the numbers alone.
    std::erase_if(played, [](const std::string& clip) { return clip.starts_with("number_and"); });
    EXPECT_EQ(played, clips);
  }
  // One completion for each of the four entries; the interrupted readings would have made it
  // eight.
  EXPECT_EQ(readings, 4);
}

TEST_F(LiveShowTest, TheHostTellsEveryJokeBeforeSheRepeatsOne) {
  for (int i = 0; i < HostVoiceHandler::jokeCount; ++i) HostVoiceHandler::ReadRandomJoke();
  for (int i = 0; i < 5; ++i) HostVoiceHandler::ReadRandomPhrase();
  // The set removes duplicates, so reaching the full number proves that neither a joke nor a
  // phrase was repeated.
  EXPECT_THAT(std::set(played.begin(), played.end()), SizeIs(HostVoiceHandler::jokeCount + 5));
  // With every joke told, one more request must start over instead of falling silent.
  HostVoiceHandler::ReadRandomJoke();
  EXPECT_THAT(played.back(), StartsWith("joke_"));
}

}  // namespace
