#pragma once

#include <array>
#include <optional>

#include "keno/round_states.h"
#include "platform/component.h"
#include "platform/geometry.h"

/// One ball. Its object is its slot in the tray; it flies there from the drop point, and reports its landing.
class DrawnNumber : public Component {
 public:
  static inline Event<int> OnDrawnNumberAnimationFinished;

  /// The child that flies, at rest at the anchored position (0, 0).
  SceneObject* holder = nullptr;
  /// Hidden when the ball starts and shown when it lands, so it should play once on being enabled. Optional.
  SceneObject* effectBurst = nullptr;
  /// Children of `holder` in the order of `SpecialState`, each with one `Text` for the number. A look that
  /// the mode never drops may be left unset.
  std::array<SceneObject*, kSpecialStateCount> allLooks{};

  void Init(int no, std::optional<SpecialState> state);
  /// Shows that look alone, or the standard one for no valid state, and returns it.
  SceneObject& SetVisual(std::optional<SpecialState> state);
  void HideNumber();

 private:
  void OnUpdate() override;
  void Land();

  int number = 0;
  Vec2 normVector;  // the direction of the flight
  bool doDrop = false;
};
