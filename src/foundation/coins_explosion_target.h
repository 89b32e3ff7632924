#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/scene_object.h"

class GotCoinsOverlay;

/// One flying coin. It flies along its own up direction.
class CoinExplosionCoin : public Component {
 public:
  float turnSpeed = 0;
  float moveSpeed = 0;  ///< In flight units a second.
};

/// The coin burst: coins spring from a point, curve towards the balance box and land in it one by one.
class CoinsExplosionTarget : public Component {
 public:
  /// The flight is tuned for a screen ten units high.
  static constexpr float kCanvasUnitsPerFlightUnit = 108;

  /// Raised at every landing. Whoever waits for the first clears it.
  static inline Event<> OnFirstCoinHit;
  Event<> OnAllCoinsArrived;

  Template coinTemplate;                  ///< Its top object has a `CoinExplosionCoin`.
  Template coinHitTemplate;               ///< The effect where a coin lands.
  SceneObject* spawnTransform = nullptr;  ///< Optional: coins start here, or else at this object.
  SceneObject* target = nullptr;
  SceneObject* targetDestroy = nullptr;  ///< A coin lands when it is nearer to `target` than this is.
  SceneObject* targetFocus = nullptr;    ///< A coin heads straight for `target` when it is as near as this.
  GotCoinsOverlay* gotCoinsOverlay = nullptr;  ///< Optional: told of each landing.
  float minSpeed = 0;
  float maxSpeed = 0;
  float minTurnSpeed = 0;
  float maxTurnSpeed = 0;

  /// Starts a burst for a reward of that amount. An unseen one flies and lands as any other, but shows and
  /// sounds nothing, for a burst that pays nothing.
  void Init(double coins, bool unseen = false);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  Routine Burst(double amount, bool unseenBurst);
  void DestroyCoins();
  void Launch(CoinExplosionCoin& coin);
  /// Returns whether the coin has arrived.
  bool Fly(CoinExplosionCoin& coin) const;
  void Land(CoinExplosionCoin& coin);
  SceneObject& Spawn() const { return spawnTransform ? *spawnTransform : Object(); }
  /// Where an object lies in the space in which the coins fly.
  Vec2 PositionOf(const SceneObject& object) const;

  std::vector<CoinExplosionCoin*> coinPool;
  std::vector<CoinExplosionCoin*> coins;
  std::vector<SceneObject*> coinHits;
  int coinCount = 0;
  int coinsHitTargetCount = 0;
  bool unseen = false;  // the current burst
  RoutineHandle animRoutine;
};
