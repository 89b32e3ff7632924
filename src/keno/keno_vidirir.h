#pragma once

#include "keno/base_game.h"

/// Lays three eggs on numbers that are no picks; drawing two or three of them multiplies the win.
class KenoVidirir : public BaseGame {
 public:
  static constexpr int eggAmount = 3;

  KenoVidirir() : BaseGame(GameModeType::Vidirir) {}

  std::vector<int> eggNumbers;

 private:
  void OnNumbersDrawn() override;
  Routine AnnounceBall(int index) override;
  void DropBall(int index) override;
  void ToggleNumberField(int number) override;
  void SettleRound() override;
  std::vector<int> ChooseEggs() const;
  bool IsEgg(int number) const;

  bool showEggs = false;  // the eggs are being laid
};
