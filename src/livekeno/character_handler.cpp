/*
 * Poses the host and times her lines before a draw. `InitPreGame` fills `voiceActionSchedule` from
 * the time left, and `OnUpdate` takes out the item due whenever a new whole second begins. The
 * voice events move her mouth, and the end of a line also tries to plan a random one.
 * `InitDrawPhase` suspends all planning until the next `InitPreGame`.
 */
#include "livekeno/character_handler.h"

#include "livekeno/host_voice_handler.h"
#include "livekeno/live_keno_handler.h"
#include "platform/random.h"
#include "platform/scene_object.h"

namespace {

using Voice = HostVoiceHandler;

int SecondsLeft() { return static_cast<int>(LiveKenoHandler::RemainingTimeDouble()); }

bool IsWelcoming() { return Audio::IsPlaying(Voice::PHRASE_WELCOME_TO_LIVE_KENO); }

}  // namespace

void CharacterHandler::OnEnable() {
  ListenWhileEnabled(Voice::OnAudioStarted, &CharacterHandler::VoiceLineStarted);
  ListenWhileEnabled(Voice::OnAudioCompleted, &CharacterHandler::VoiceLineCompleted);
  // The end of a line may have gone unheard while this was disabled, so the mouths start closed.
  ToggleMouths(false);
}

/// Her voice would follow the player into the lobby.
void CharacterHandler::OnDisable() { Voice::StopTalking(); }

void CharacterHandler::InitPreGame() {
  Voice::StopTalking();
  // The flag is used up here, so later breaks have no welcome. `InitDrawPhase` drops it too, for a
  // player who arrives during a draw.
  if (std::exchange(playerJustEntered, false)) StartRoutine(WelcomeVoiceLineWithDelay());
  // Must be reset before `StartPreGameTalk`, since no random line is planned during the draw
  // phase.
  isDrawPhase = false;
  InitPreGameCenter();
  StartPreGameTalk();
}

void CharacterHandler::InitDrawPhase() {
  StopAllRoutines();  // a welcome would cut off the first number, whose end the show waits for
  Voice::StopTalking();
  playerJustEntered = false;
  isDrawPhase = true;
  Stand(Pose::Point, Position::Left, Size::Small);
}

void CharacterHandler::Stand(Pose pose, Position position, Size size) const {
  ShowPose(pose);
  PlaceCharacterTo(position);
  SetSize(size);
}

void CharacterHandler::ShowPose(Pose pose) const {
  characterPoses[0]->SetActive(pose == Pose::Idle);
  characterPoses[1]->SetActive(pose == Pose::Point);
}

void CharacterHandler::PlaceCharacterTo(Position position) const {
  characterHolder->SetWorldPosition(positions.at(static_cast<std::size_t>(position))->WorldPosition());
}

void CharacterHandler::SetSize(Size size) const { characterHolder->SetScale(size == Size::Small ? 0.7f : 1); }

void CharacterHandler::ToggleMouths(bool show) const {
  for (SceneObject* mouth : mouths) mouth->SetActive(show);
}

Routine CharacterHandler::WelcomeVoiceLineWithDelay() {
  co_await Seconds{0.25f};
  Voice::ReadPhrase(Voice::PHRASE_WELCOME_TO_LIVE_KENO);
}

// Schedules the announcements that still lie ahead, and tries a random line in place of each of
// the first two that is already past. With 90 seconds left, the two-minute line is skipped, a
// random line is tried, and items go in for 30, 11 and 1.
void CharacterHandler::StartPreGameTalk() {
  const auto announce = [this](VoiceAction action, int time) {
    const bool isAhead = LiveKenoHandler::RemainingTimeDouble() > time;
    if (isAhead) voiceActionSchedule.push_back({action, time});
    return isAhead;
  };
  voiceActionSchedule.clear();
  if (!announce(VoiceAction::Min2Announcement, 120)) TryToAddRandomVoiceLine();
  if (!announce(VoiceAction::Sec30Announcement, 30)) TryToAddRandomVoiceLine();
  announce(VoiceAction::Sec10Announcement, 11);
  announce(VoiceAction::Go, 1);
}

void CharacterHandler::TryToAddRandomVoiceLine() {
  const int delay = Random::Range(randomVoiceLineMinDelay, randomVoiceLineMaxDelay);
  if (isDrawPhase || IsCountdownTooCloseToNextVoiceLine(delay)) return;
  // One random line may wait at a time. None is planned during the welcome, but its end calls this
  // method again.
  if (IsRandomJokeOrPhraseScheduled() || IsWelcoming()) return;
  // Stored as a reading of the countdown: with 80 seconds left and a delay of 10, the line is due
  // at 70.
  voiceActionSchedule.push_back({SelectJokeOrPhrase(), SecondsLeft() - delay});
}

bool CharacterHandler::IsCountdownTooCloseToNextVoiceLine(int delay) {
  const int seconds = SecondsLeft();
  // The line's start, `seconds - delay`, has to stay above this many seconds. With a delay of 10,
  // a line planned at 60 would start at 50 and is allowed, while one planned at 45 would start at
  // 35 and is refused. Below 10 seconds, no delay in the range fits.
  const int quietSeconds = seconds >= 30 ? 40 : seconds >= 10 ? 20 : 10;
  return seconds >= 0 && seconds <= delay + quietSeconds;
}

bool CharacterHandler::IsRandomJokeOrPhraseScheduled() const {
  return std::ranges::any_of(voiceActionSchedule, [](const VoiceActionItem& item) {
    return item.voiceAction == VoiceAction::Phrase || item.voiceAction == VoiceAction::Joke;
  });
}

CharacterHandler::VoiceAction CharacterHandler::SelectJokeOrPhrase() {
  // Values up to 50 give a phrase, and those from 51 on a joke.
  return Random::Range(0, 100) > 50 ? VoiceAction::Joke : VoiceAction::Phrase;
}

void CharacterHandler::VoiceLineCompleted() {
  ToggleMouths(false);
  TryToAddRandomVoiceLine();
}

void CharacterHandler::OnUpdate() {
  // Tests the fractional time, because -0.5 would be cut to 0 and look like the last second.
  if (isDrawPhase || LiveKenoHandler::RemainingTimeDouble() < 0) return;
  const int seconds = SecondsLeft();
  if (std::exchange(countdown, seconds) == seconds) return;

  // Searched from the back, so that of two items for the same second the one added last is taken.
  const auto due = std::ranges::find(voiceActionSchedule.rbegin(), voiceActionSchedule.rend(), seconds,
                                     &VoiceActionItem::time);
  if (due != voiceActionSchedule.rend()) {
    const VoiceActionItem item = *due;
    // The base of a reverse iterator points one past its element, hence `std::prev`. The item is
    // copied first, because erasing invalidates `due`.
    voiceActionSchedule.erase(std::prev(due.base()));
    HandleVoiceActionItem(item);
  }
  // Items that were not taken by the end of the countdown must not carry over.
  if (seconds == 0) voiceActionSchedule.clear();
}

void CharacterHandler::HandleVoiceActionItem(VoiceActionItem item) {
  // The item has already left the schedule, so a line that falls due during the welcome is
  // dropped, not delayed.
  if (IsWelcoming()) return;
  switch (item.voiceAction) {
    case VoiceAction::Phrase: return Voice::ReadRandomPhrase();
    case VoiceAction::Joke: return Voice::ReadRandomJoke();
    case VoiceAction::Min2Announcement:
      return Voice::ReadPhrase(Voice::PHRASE_NEXT_DRAW_BEGINS_IN_TWO_MINUTES);
    case VoiceAction::Min1Announcement:
      return Voice::ReadPhrase(Voice::PHRASE_NEXT_DRAW_BEGINS_IN_ONE_MINUTE);
    case VoiceAction::Sec30Announcement: return Voice::ReadPhrase(Voice::PHRASE_NEXT_DRAW_IN_30_SECONDS);
    case VoiceAction::Sec10Announcement: return Voice::ReadPhrase(Voice::PHRASE_ARE_YOUR_READY);
    case VoiceAction::Go: return Voice::ReadPhrase(Voice::PHRASE_LETS_START);
  }
}
