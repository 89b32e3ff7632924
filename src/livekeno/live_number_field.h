#pragma once

#include <vector>

#include "keno/number_field.h"

class EditTicketsOverlay;

/// One cell of a Live Keno board: of the show's, which marks the balls, or of the ticket editor's, on which
/// the player picks. The ball that flies to the board is one too.
class LiveNumberField : public Component {
 public:
  using ButtonStates = NumberField::ButtonStates;

  // The animator's states are those of a video game's cell.
  static constexpr const char* animDefault = NumberField::animDefault;
  static constexpr const char* animPick = NumberField::animPick;
  static constexpr const char* animPickCatched = NumberField::animPickCatched;
  static constexpr const char* animCatch = NumberField::animCatch;
  static constexpr const char* animSpecial = NumberField::animSpecial;
  static constexpr const char* animSpecialCatch = NumberField::animSpecialCatch;

  static inline Event<> OnButtonTriggered;
  static inline Event<> OnMessageHide;

  /// A swipe across the editor's board is under way.
  static inline bool IsDragging = false;

  Text* number = nullptr;
  Animator* animator = nullptr;
  std::vector<SceneObject*> glowElements;  ///< Shown around the ball that is being read.
  bool isEdit = false;                     ///< Only the editor's cells take input.

  // For the cell's `Button` and `PointerTrigger`.
  void OnButtonPressed();  ///< `onClick`
  void BeginDrag();        ///< `onBeginDrag`
  void TriggerDragged();   ///< `onEnter`
  void EndDrag();          ///< `onEndDrag`
  void OnEndPointing();    ///< `onLeave`

  void Init(int id, EditTicketsOverlay& editTicketOverlay);
  void Init(int id);
  void InitSilent();

  /// Whether its editor has its number picked.
  bool ActiveState() const;
  void TogglePick(bool instant);
  void ToggleCatch(bool instant);
  void ToggleSpecialCatch(bool playHitSound);
  void ToggleCustomState(ButtonStates state);
  void ShowGlowAnim() { SetGlow(true); }
  void HideGlowAnim() { SetGlow(false); }

 private:
  void Toggle();
  void SetGlow(bool shown);
  Routine EndDragOnRelease();
  void OnDisable() override;

  int index = 0;
  EditTicketsOverlay* ticketOverlay = nullptr;
  bool wasPressed = false;  // it has toggled during this contact
};
