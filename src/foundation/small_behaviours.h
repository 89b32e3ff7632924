#pragma once

#include "platform/color.h"
#include "platform/component.h"

class Canvas;
class Graphic;

/// Turns its object counter-clockwise.
class RotateByValueAnim : public Component {
 public:
  float value = 0;  ///< Degrees a second.

 private:
  void OnUpdate() override;
};

/// Turns its object clockwise.
class RotationAnimation : public Component {
 public:
  float speed = 10;  ///< Degrees a second.

 private:
  void OnUpdate() override;
};

/// Turns its object clockwise at the usual speed.
using RotateAnim = RotationAnimation;

/// Starts its object's animator at a random point, so that sparkles are out of step.
class SparkleAnimation : public Component {
 public:
  static constexpr const char* kState = "SparkleSimpleAnim";

  /// For the animation to call at its end.
  void OnAnimationFinished();

 private:
  void OnEnable() override;
};

/// Keeps a pattern's width in proportion to the canvas's height.
class BackgroundPatternResizer : public Component {
 public:
  float ratio = 2.165f;
  SceneObject* rect = nullptr;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Canvas* canvas = nullptr;
};

/// Switches its object's button on and off, and fades the label along.
class ButtonTextFader : public Component {
 public:
  Graphic* buttonText = nullptr;
  Graphic* bubble = nullptr;  ///< Optional.
  Color activeColor = Color::White();
  Color inactiveColor = Color::White();
  Color inactiveColorBubble = Color::White();
  float fadeDuration = 0.1f;

  void SetInteractible(bool isInteractible);
};

/// Makes its object's canvas follow the scale of another.
class ScreenScalerHelper : public Component {
 public:
  Canvas* targetCanvas = nullptr;
  int checkVal = 10;  ///< Frames from one look to the next.

 private:
  void OnUpdate() override;

  int framesToNextCheck = 0;
};
