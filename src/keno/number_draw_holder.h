#pragma once

#include <vector>

#include "platform/component.h"

class DrawnNumber;

/// The ball tray: starts the next of its balls for each drawn number.
class NumberDrawHolder : public Component {
 public:
  static inline Ref<NumberDrawHolder> instance;

  /// Where every ball starts.
  SceneObject* numberDropPosition = nullptr;
  /// One for each of the 20 numbers, in the order in which the tray fills.
  std::vector<DrawnNumber*> drawnNumbers;
  /// In thousands of units a second at game speed 1. Every flight should be over within a quarter of a
  /// second, so that the last ball has landed when the round is paid.
  float _speed = 4;

  static float Speed() { return instance->_speed; }
  static SceneObject& RemoteNumberDropPosition() { return *instance->numberDropPosition; }

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnStart() override { ClearNumbers(); }
  void InitializeNumberDrop(int number, int state, bool right);
  DrawnNumber& GetNextNumber();
  void ClearNumbers();

  std::size_t currNumberIndex = 0;
};
