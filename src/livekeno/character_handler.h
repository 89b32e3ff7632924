#pragma once

#include <array>
#include <vector>

#include "platform/component.h"

/// The host: where she stands, and what she says at which second of the break.
class CharacterHandler : public Component {
 public:
  enum class Pose { Idle, Point };
  enum class Position { Center, Left, Right };
  enum class Size { Base, Small };
  enum class VoiceAction {
    Phrase,
    Joke,
    Min2Announcement,
    Min1Announcement,
    Sec30Announcement,
    Sec10Announcement,
    Go,
  };

  static inline Ref<CharacterHandler> instance;

  std::array<SceneObject*, 2> characterPoses{};  ///< By `Pose`.
  std::array<SceneObject*, 3> positions{};       ///< By `Position`.
  std::vector<SceneObject*> mouths;              ///< Shown while she talks.
  SceneObject* characterHolder = nullptr;

  /// She takes the centre, and plans her lines by the time left.
  void InitPreGame();
  /// She steps aside and points, and says nothing but the numbers.
  void InitDrawPhase();
  void InitPreGameCenter() const { Stand(Pose::Idle, Position::Center, Size::Base); }
  void InitPreGameLeft() const { Stand(Pose::Idle, Position::Left, Size::Small); }

 private:
  static constexpr int randomVoiceLineMinDelay = 6;
  static constexpr int randomVoiceLineMaxDelay = 15;

  struct VoiceActionItem {
    VoiceAction voiceAction;
    int time;  // the whole seconds left
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void Stand(Pose pose, Position position, Size size) const;
  void ShowPose(Pose pose) const;
  void PlaceCharacterTo(Position position) const;
  void SetSize(Size size) const;
  void ToggleMouths(bool show) const;

  Routine WelcomeVoiceLineWithDelay();
  void StartPreGameTalk();
  void TryToAddRandomVoiceLine();
  bool IsRandomJokeOrPhraseScheduled() const;
  static bool IsCountdownTooCloseToNextVoiceLine(int delay);
  static VoiceAction SelectJokeOrPhrase();
  static void HandleVoiceActionItem(VoiceActionItem item);
  void VoiceLineStarted() const { ToggleMouths(true); }
  void VoiceLineCompleted();

  std::vector<VoiceActionItem> voiceActionSchedule;
  int countdown = 0;  // the whole seconds left at the last look at the schedule
  bool isDrawPhase = false;
  bool playerJustEntered = true;
};
