#pragma once

#include <string>
#include <vector>

#include "platform/scene_object.h"

class Text;
class UserAvatar;
struct JackpotWinnerData;

/// One title or winner of the ticker. It is anchored at the strip's right end, with its pivot on its left.
class JackpotWinnerTickerItem : public Component {
 public:
  UserAvatar* userAvatar = nullptr;
  Text* winnerText = nullptr;
  /// It has left the strip on the left, and waits beyond the right end again.
  Event<> OnStopMoving;
  bool moving = false;

  void InitializeTextOnly(float stripWidth, float speed, std::string text);
  void Inititialize(float stripWidth, float speed, const JackpotWinnerData& winnerData);
  /// Takes effect when the item is next out of view.
  void UpdateWinnerData(const JackpotWinnerData& winnerData);

  float tickerWidth = 0;
  float pixelsPerSecond = 0;

 private:
  void OnUpdate() override;
  void ShowWinner(const JackpotWinnerData& winnerData) const;
};

/// The strip on which the latest jackpot winners run from right to left. It is hidden until there are any.
class JackpotWinnerTicker : public Component {
 public:
  Template winnerTickerItemTemplate;
  float itemDuration = 1200;  ///< The seconds in which an item crosses the strip.
  int numberOfWinners = 3;
  float itemDistance = 50;

  void Setup();
  void UpdateWinners();

 private:
  void OnStart() override;
  void OnUpdate() override;
  JackpotWinnerTickerItem& AddItem();
  void StartNextItem();

  std::vector<JackpotWinnerTickerItem*> allItemsList;
  std::vector<JackpotWinnerTickerItem*> winnerList;  // of both series
  std::size_t nextItemID = 0;
  JackpotWinnerTickerItem* currentItem = nullptr;  // the last to have entered
  bool setupDone = false;
};
