#pragma once

#include <string>

#include "platform/component.h"

class Animator;
class Text;

/// One of the stamp card's five slots.
class StampWithCoinLabel : public Component {
 public:
  static constexpr const char* kStampState = "StampBigStampAnim";

  int id = 0;                        ///< Its place on the card, and so in the stamp list.
  SceneObject* stampMark = nullptr;  ///< Holds the label too.
  Text* coinLabel = nullptr;
  Animator* anim = nullptr;  ///< Lands the stamp, 0.3 s into `kStampState`.

  void SetActive();
  void SetInactive();

  /// Three digits at most, cut and not rounded: 999, 1.50k, 37.5k, 150k, 11.2m.
  static std::string FormatCoinAmount(double value);
};
