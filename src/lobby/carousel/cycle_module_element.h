#pragma once

#include "platform/pointer_target.h"
#include "platform/scene_object.h"

class Animator;
class Button;
class Graphic;
class ParticleEmitter;

/// The dot of one card, under the carousel.
class PagerDot : public Component {
 public:
  Button* button = nullptr;
  Graphic* image = nullptr;
  Event<> OnPagerDotPressed;

  void OnDotPressed();
  /// The dot of the card on view is lit, and takes no taps.
  void SetIsActive(bool isActive) const;
};

/// Reports the swipes on the carousel.
class CycleModuleSlider : public PointerTarget {
 public:
  Event<> OnbeginSliderDrag;
  Event<> OnEndSliderDrag;

  bool TakesDrags() const override { return true; }

 private:
  void OnBeginDrag(const PointerEvent&) override { OnbeginSliderDrag.Invoke(); }
  void OnEndDrag(const PointerEvent&) override { OnEndSliderDrag.Invoke(); }
};

/// One card of the carousel. Its decorations and its dot are shown together with it.
class CycleModuleElement : public Component {
 public:
  enum class Type { SpecialOffer, FreeCoins, Bucket, FavoriteGame, JackpotWinners };

  static inline Event<Type> OnPagerDotPressed;

  Type type = Type::SpecialOffer;
  SceneObject* background = nullptr;
  SceneObject* innerBorder = nullptr;
  PagerDot* dot = nullptr;
  // Optional, for the bucket's card.
  Animator* goldenBucketAnim = nullptr;
  ParticleEmitter* coinEmitter = nullptr;

  void OnSpecialOfferPressed();
  void OnFreeCoinsButtonPressed();
  void OnBucketButtonPressed();
  void OnFavoriteGameButtonPressed();

 private:
  void OnEnable() override;
  void OnDisable() override { ShowCompanions(false); }
  void ShowCompanions(bool shown) const;
  void OnBucketViewChanged(bool inView) const;
};
