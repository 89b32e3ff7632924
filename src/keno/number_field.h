#pragma once

#include "platform/component.h"

class Animator;
class BaseGame;
class Text;

/// One cell of the board.
class NumberField : public Component {
 public:
  enum class ButtonStates { IsDefault, IsPicked, IsPickedCatch, IsCatch, IsSpecial, IsSpecialPicked };

  // The animator's states. Any may follow any other, so each poses the whole cell; the first two are also
  // jumped to at their end.
  static constexpr const char* animDefault = "Default";
  static constexpr const char* animPick = "Pick";
  static constexpr const char* animPickCatched = "PickCatched";
  static constexpr const char* animCatch = "Catched";  ///< Drawn, and no pick.
  /// A special ball that is no pick, or an egg that has been laid.
  static constexpr const char* animSpecial = "Special";
  /// A special ball that is a pick, or an egg that has been drawn.
  static constexpr const char* animSpecialCatch = "SpecialCatch";

  static inline Event<> OnMessageHide;
  static inline Event<> OnButtonTriggered;
  /// Both are raised for each landed ball, with the game's `currHits`.
  static inline Event<int> OnNewCatchTriggered;
  static inline Event<int> OnHighlightWinBracket;

  /// A swipe across the board is under way.
  static inline bool IsDragging = false;

  Text* number = nullptr;
  Animator* animator = nullptr;

  // For the cell's `Button` and `PointerTrigger`.
  void OnButtonPressed();  ///< `onClick`
  void BeginDrag();        ///< `onBeginDrag`
  void TriggerDragged();   ///< `onEnter`
  void EndDrag();          ///< `onEndDrag`
  void OnEndPointing();    ///< `onLeave`

  void Init(int id, BaseGame& parent);
  /// Whether its number is a pick.
  bool ActiveState() const;
  void TogglePick(bool instant);
  void ToggleCatch();
  void ToggleSpecialCatch(bool playHitSound);
  void ToggleCustomState(ButtonStates state) { PlayState(*animator, state); }
  /// Does nothing for an unknown state.
  static void PlayState(Animator& cell, ButtonStates state);

 private:
  void Trigger();
  void ShowLanding(const char* caughtState, const char* missedState, bool playHitSound);
  Routine EndDragOnRelease();

  int index = 0;
  BaseGame* parentGame = nullptr;
  bool wasPressed = false;  // it has toggled during this contact
};

/// Ends when the finger lifts, or at a new press: no cell hears the end of a swipe that began beside the
/// board, so the cells that a swipe crosses end it this way.
Routine UntilSwipeEnds();
