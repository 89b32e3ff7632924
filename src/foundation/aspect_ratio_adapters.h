#pragma once

#include "foundation/aspect_ratio_size.h"
#include "foundation/layout_rect_extensions.h"
#include "platform/canvas.h"
#include "platform/scene_object.h"

// Each adapter changes its object once, when it is first activated, if the screen is unusually squarish (low)
// or unusually long (high).

enum class ScreenShape { Low, High };

template <ScreenShape shape>
class AspectRatioAdapter : public Component {
 private:
  virtual void Adapt() = 0;

  void OnCreate() final {
    const bool applies = shape == ScreenShape::Low ? AspectRatioSize::IsLowAspectRatio()
                                                   : AspectRatioSize::IsHighAspectRatio();
    if (applies) Adapt();
  }
};

/// Sets the width-or-height match of its object's canvas.
template <ScreenShape shape>
class AspectRatioScreenScaler : public AspectRatioAdapter<shape> {
 public:
  float matchWidthOrHeight = 0;
  bool ignoreOnAndroid = false;

 private:
  void Adapt() override {
    if (!ignoreOnAndroid) this->Object().template Get<Canvas>()->SetMatchWidthOrHeight(matchWidthOrHeight);
  }
};

template <ScreenShape shape>
class AspectRatioPosition : public AspectRatioAdapter<shape> {
 public:
  float posX = 0;
  float posY = 0;
  bool translate = shape == ScreenShape::Low;  ///< Moves by the values, and not to them.

 private:
  void Adapt() override {
    SceneObject& object = this->Object();
    object.SetAnchoredPosition((translate ? object.AnchoredPosition() : Vec2{}) + Vec2{posX, posY});
  }
};

template <ScreenShape shape>
class AspectRatioRectSize : public AspectRatioAdapter<shape> {
 public:
  float sizeX = 0;
  float sizeY = 0;
  bool translate = shape == ScreenShape::Low;  ///< Grows by the values, and not to them.
  bool stretched = false;                      ///< The anchors size the object, so it is left alone.

 private:
  void Adapt() override {
    SceneObject& object = this->Object();
    if (!stretched) object.SetSizeDelta((translate ? object.Size() : Vec2{}) + Vec2{sizeX, sizeY});
  }
};

template <ScreenShape shape>
class AspectRatioResize : public AspectRatioAdapter<shape> {
 public:
  float scaleX = 1;
  float scaleY = 1;

 private:
  void Adapt() override { this->Object().scale = {scaleX, scaleY}; }
};

/// Insets its object from its anchors.
class HighAspectRatioPadding : public AspectRatioAdapter<ScreenShape::High> {
 public:
  float paddingTop = 0;
  float paddingRight = 0;
  float paddingBottom = 0;
  float paddingLeft = 0;

 private:
  void Adapt() override {
    LayoutRectExtensions::SetOffsets(Object(), {paddingLeft, paddingBottom}, {-paddingRight, -paddingTop});
  }
};

using HighAspectRatioScreenScaler = AspectRatioScreenScaler<ScreenShape::High>;
using LowAspectRatioScreenScaler = AspectRatioScreenScaler<ScreenShape::Low>;
using HighAspectRatioPosition = AspectRatioPosition<ScreenShape::High>;
using LowAspectRatioPosition = AspectRatioPosition<ScreenShape::Low>;
using HighAspectRatioRectSize = AspectRatioRectSize<ScreenShape::High>;
using LowAspectRatioRectSize = AspectRatioRectSize<ScreenShape::Low>;
using HighAspectRatioResize = AspectRatioResize<ScreenShape::High>;
using LowAspectRatioResize = AspectRatioResize<ScreenShape::Low>;
