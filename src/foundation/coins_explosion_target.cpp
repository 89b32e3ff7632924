/*
 * Flies a burst of coins from the spawn point to a target and reports their landings. Init starts
 * the Burst routine, which launches coins from a fixed stock over several frames, while OnUpdate
 * steers those in the air and lands them. Both share the list of launched coins and the landing
 * count, which each burst resets. An unseen burst flies just the same, but transparent and silent,
 * so the overlay and the listeners still get their calls.
 */
#include "foundation/coins_explosion_target.h"

#include <algorithm>

#include "foundation/audio_names.h"
#include "foundation/qb_tween.h"
#include "lobby/got_coins_overlay.h"
#include "platform/audio.h"
#include "platform/frame_clock.h"
#include "platform/random.h"

namespace {

constexpr int kMinCoins = 10;
constexpr int kMaxCoins = 50;
constexpr int kLaunchesPerFrame = 2;
constexpr float kLaunchDelaySeconds = 0.1f;
constexpr float kGrowSeconds = 0.1f;

// Gained each frame, whatever its length.
constexpr float kTurnSpeedStep = 0.075f;
constexpr float kMoveSpeedStep = 0.15f;
constexpr float kMaxTurnSpeed = 15;

constexpr float kUpAngle = 90;

// Between 1000 and 3000 the count climbs quickly: 2000 gives 2000 / 200 + 10 = 20, and 3000 gives
// 25. Elsewhere it starts from 20: 500 gives 20, 50000 gives 30, and 200000 would give 60 but is
// held to 50. That upper limit is also the size of the stock, so Burst can't index past it.
int CoinCountFor(double amount) {
  const double count = amount > 1000 && amount <= 3000 ? amount / 200 + 10 : amount / 5000 + 20;
  return static_cast<int>(std::clamp<double>(count, kMinCoins, kMaxCoins));
}

/// The point of a straight step that is nearest to `point`.
Vec2 NearestOnStep(Vec2 from, Vec2 step, Vec2 point) {
  // Without this a coin that doesn't move would divide by zero below.
  if (step.SquaredLength() == 0) return from;
  const Vec2 product = (point - from) * step;
  // The share of the step at which the point lies abreast, kept within the step. For a step of
  // (10, 0) and a point (4, 3) away it is 40 / 100 = 0.4, which gives (4, 0).
  return from + step * std::clamp((product.x + product.y) / step.SquaredLength(), 0.0f, 1.0f);
}

}  // namespace

void CoinsExplosionTarget::Init(double coins, bool unseen) {
  animRoutine.Stop();
  animRoutine = StartRoutine(Burst(coins, unseen));
}

void CoinsExplosionTarget::OnCreate() {
  for (int i = 0; i < kMaxCoins; ++i) {
    SceneObject& coin = Spawn().Instantiate(coinTemplate);
    coin.SetActive(false);
    coinPool.push_back(coin.Get<CoinExplosionCoin>());
  }
}

void CoinsExplosionTarget::OnEnable() { DestroyCoins(); }

void CoinsExplosionTarget::OnUpdate() {
  // By index, since a landing may end the burst or start the next.
  for (std::size_t i = 0; i < coins.size() && IsLive(); ++i) {
    CoinExplosionCoin& coin = *coins[i];
    if (coin.Object().ActiveSelf() && Fly(coin)) Land(coin);
  }
}

Routine CoinsExplosionTarget::Burst(double amount, bool unseenBurst) {
  DestroyCoins();
  unseen = unseenBurst;
  co_await Seconds{kLaunchDelaySeconds};
  coinsHitTargetCount = 0;
  // Set in full before the first launch, because early coins may land while later ones are still
  // waiting, and must not end the burst.
  coinCount = CoinCountFor(amount);
  if (!unseen) Audio::Play(AudioNames::coinExplosion);
  for (int i = 0; i < coinCount; ++i) {
    // Waits before coins 0, 2, 4 and so on, so 50 coins leave over 25 frames.
    if (i % kLaunchesPerFrame == 0) co_await EndOfFrame{};
    Launch(*coinPool[i]);
  }
}

// Only the hit effects are destroyed. The coins are switched off and stay in the stock for the
// next burst.
void CoinsExplosionTarget::DestroyCoins() {
  for (SceneObject* hit : std::exchange(coinHits, {})) hit->Destroy();
  // The coins of a burst that was cut short would hang in the air.
  for (CoinExplosionCoin* coin : std::exchange(coins, {})) coin->Object().SetActive(false);
}

void CoinsExplosionTarget::Launch(CoinExplosionCoin& coin) {
  coin.turnSpeed = Random::Range(minTurnSpeed, maxTurnSpeed);
  coin.moveSpeed = Random::Range(minSpeed, maxSpeed);
  // Landed coins stay in this list until the next clearing, and OnUpdate passes over them because
  // they are inactive.
  coins.push_back(&coin);

  SceneObject& object = coin.Object();
  object.SetLocalPosition({});
  object.opacity = unseen ? 0 : 1;
  object.SetActive(true);
  object.rotation = Random::Range(-180.0f, 180.0f);
  object.SetScale(0);
  QBTween::ScaleTo(object, {.x = 1, .y = 1, .time = kGrowSeconds, .islocal = true});
}

// Moves the coin by one frame, turns it towards the target, and tells whether it has arrived.
bool CoinsExplosionTarget::Fly(CoinExplosionCoin& coin) const {
  coin.turnSpeed = std::min(coin.turnSpeed + kTurnSpeedStep, kMaxTurnSpeed);
  coin.moveSpeed += kMoveSpeedStep;

  SceneObject& object = coin.Object();
  const float seconds = FrameClock::DeltaTime();
  const Vec2 goal = PositionOf(*target);
  const Vec2 from = object.LocalPosition();
  const Vec2 step =
      Vec2::FromAngle(object.rotation + kUpAngle) * (seconds * coin.moveSpeed * kCanvasUnitsPerFlightUnit);

  // The whole step counts, or a fast coin would jump over the target for ever.
  const Vec2 nearest = NearestOnStep(from, step, goal);
  // The distance between the two markers serves as the landing radius.
  const bool arrived = Distance(nearest, goal) < Distance(PositionOf(*targetDestroy), goal);
  const Vec2 position = arrived ? nearest : from + step;
  object.SetLocalPosition(position);

  // It also heads straight in once it is too fast to turn inside the focus, so that it can't orbit.
  const float focusRadius = Distance(PositionOf(*targetFocus), goal);
  // Speed over turning rate is the radius of the tightest circle the coin can fly, so it grows as
  // the coin speeds up.
  const float turningRadius = coin.moveSpeed * kCanvasUnitsPerFlightUnit / kMaxTurnSpeed;
  const bool homing = Distance(position, goal) <= std::max(focusRadius, turningRadius);
  const float turn = DeltaAngle(object.rotation, (goal - position).Angle() - kUpAngle);
  // Otherwise it makes up a share of the remaining angle: at 1/60 s and a turn speed of 15, a
  // quarter. The limit of 1 stops a long frame from turning it too far.
  object.rotation += turn * (homing ? 1 : std::min(seconds * coin.turnSpeed, 1.0f));
  return arrived;
}

void CoinsExplosionTarget::Land(CoinExplosionCoin& coin) {
  ++coinsHitTargetCount;
  if (gotCoinsOverlay) {
    // The coin is already counted, so the last of 20 passes exactly 1.
    gotCoinsOverlay->TickUpCashBalance(static_cast<float>(coinsHitTargetCount) /
                                       static_cast<float>(coinCount));
  }
  if (!unseen) {
    Audio::Play(AudioNames::coin_hit);
    SceneObject& hit = Object().Instantiate(coinHitTemplate);
    hit.SetWorldPosition(coin.Object().WorldPosition());
    coinHits.push_back(&hit);
  }
  OnFirstCoinHit.Invoke();

  if (coinsHitTargetCount >= coinCount) {
    if (gotCoinsOverlay) gotCoinsOverlay->AllCoinsArrivedFinished();
    OnAllCoinsArrived.Invoke();
  }
  coin.Object().SetActive(false);
}

Vec2 CoinsExplosionTarget::PositionOf(const SceneObject& object) const {
  // Coins are children of the spawn object, so their local positions can be compared with markers
  // only once these are mapped into its space.
  return Spawn().LocalToWorld().Inverse().Map(object.WorldPosition());
}
