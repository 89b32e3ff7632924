#pragma once

#include <set>
#include <vector>

#include "foundation/live_keno_ticket_data.h"
#include "platform/component.h"
#include "platform/geometry.h"

class Button;
class FlexibleHorizontalLayoutGroup;
class LiveKenoTicket;
class ScrollArea;

/// The rack: holds the player's tickets, as a strip that scrolls or as a fanned stack, and the buttons below
/// them. It lays out placeholders, and each ticket's view follows its own.
class LiveKenoTicketHolder : public Component {
 public:
  using Tickets = std::vector<LiveKenoTicketData>;

  static constexpr float kTicketWidth = 520;
  static constexpr float highAspectOffset = -50;
  static constexpr float afterDrawExpandedButtonsOffset = 120;

  // By slot.
  std::vector<LiveKenoTicket*> fullViewTickets;
  std::vector<SceneObject*> ticketPositions;  ///< The children of `content`.
  /// The stack's poses, of which the last repeats. Their x counts leftward from the screen's right edge.
  std::vector<Vec2> minimizedPositions;
  std::vector<float> minimizedRotations;

  SceneObject* content = nullptr;
  FlexibleHorizontalLayoutGroup* flexibleHorizontalLayoutGroup = nullptr;  ///< On `content`.
  ScrollArea* scrollRect = nullptr;                                        ///< As wide as the screen.
  Button* playNowButton = nullptr;
  std::vector<Button*> addTicketButtons;
  std::vector<Button*> autoPlayButtons;
  std::vector<Button*> expandButtons;
  SceneObject* expandedButtons = nullptr;
  SceneObject* minimizedButtons = nullptr;
  SceneObject* smallShadow = nullptr;
  SceneObject* bigShadow = nullptr;
  SceneObject* missedRoundText = nullptr;

  /// Those that are bought, and those that wait for the server.
  const Tickets& TicketDatas() const { return ticketDatas; }
  /// Of that draw, or all for -1.
  int GetActiveTicketCount(int drawIDSpecifier) const;
  bool IsPreview(int slot) const { return previewIndexes.contains(slot); }
  bool IsExpandedView() const { return isExpandedView; }

  // Neither redraws: `Init` does.
  void AddTicket(const LiveKenoTicketData& data, bool isPreview);
  /// Takes over the server's tickets of one draw. Its own of that draw stay, since a list can be out of date.
  void MergeTickets(const Tickets& tickets);

  /// Sets every view up anew.
  void Init(bool initFromServer, const std::vector<int>& winningNumbers = {});
  void ResetTickets();
  /// Drops the tickets of that draw and of earlier ones, or all for -1.
  void ClearData(int removeID);

  void RefreshBottomUI();
  void ForceHideButtons();

  /// With `ignoreEverythingElse`, both lay out again whichever layout the rack has.
  void ForceExpandedView(bool ignoreEverythingElse, bool instant);
  void ForceMinimizedView(bool ignoreEverythingElse, bool instant);

  /// Chooses where the strip is to scroll so that this ticket is in view.
  void SetPositionFromIndex(int index);
  void JumpToTargetX();
  /// Lets the player scroll again, or with the index of a winning ticket brings that to the middle and
  /// holds it there, unscrolled, until the rack is laid out again.
  void WinningAnimationsCompleted(int winningIndex = -1);

  void AddTicketsButtonPressed();
  void ExpandMinimizeButtonPressed();

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnFocus(bool hasFocus) override;

  int Count() const { return static_cast<int>(ticketDatas.size()); }
  void NoteBall(int drawID, int number);
  /// The previews become tickets, or go.
  void FinalCheckoutTickets(bool accepted);
  void SetButtonState();
  void ShowButtons(bool add, bool autoPlay, bool expand);

  void ForceView(bool expanded, bool ignoreEverythingElse, bool instant);
  bool CanToggleView() const;
  void TryExpandView();
  void SetupLayoutGroup();
  void TransitionTicketsToNewPosition(bool instant);
  void ApplyTransformation(bool keepContentPosition);
  void StackPlaceholders();
  Routine Expand();
  Routine Contract();
  void StopTranslating();
  /// Where the content stands with the ticket of that index in the middle.
  float CentringX(int index) const;
  void LetGoOfWinningTicket();

  Tickets ticketDatas;
  std::set<int> previewIndexes;
  // The balls of the latest show, for views that are set up in the middle of it.
  int landedDrawID = 0;
  std::vector<int> landedNumbers;

  RoutineHandle translation;  // while it runs, the views are on their way and do not follow
  float targetX = 0;
  bool isExpandedView = true;
  bool fromStart = true;
  bool moveScroll = false;
  bool holdsWinningTicket = false;
};
