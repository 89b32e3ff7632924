#pragma once

#include "platform/component.h"

class LiveKeno;
class Text;

/// The figures around the stage. Between draws: the jackpots and, in a room of five or more, its players and
/// tickets. During a show: the Grand jackpot, the draw's number and the balls to come.
class LiveKenoInfoPanel : public Component {
 public:
  LiveKeno* liveKeno = nullptr;
  SceneObject* allJackpotsHolder = nullptr;
  SceneObject* currentPlayerCountHolder = nullptr;
  SceneObject* totalTicketsCountHolder = nullptr;
  SceneObject* currentJackpotHolder = nullptr;
  SceneObject* currentDrawNumberHolder = nullptr;
  SceneObject* remainingDrawsCountHolder = nullptr;
  Text* currentPlayerCount = nullptr;
  Text* totalTicketsCount = nullptr;
  Text* currentJackpotText = nullptr;
  Text* currentDrawNumberText = nullptr;
  Text* remainingDrawsCount = nullptr;

  void ShowLiveDrawingUI(int drawID);
  void ShowNonDrawing();
  void HideAll() { ShowGroups(false, false); }
  void SetRemainingDraws(int count);
  void OnInfoButtonPressed();

 private:
  void OnEnable() override;
  void ShowGroups(bool ofBreak, bool ofShow);
  void RefreshDatas(int drawID);
  void RefreshTicketCount(int newTicketCount);
  void RefreshPlayerCount(int newCount);
  void InitialUI();

  int latestNumberOfTickets = 0;
  int latestDrawID = 0;
};
