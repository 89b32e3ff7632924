/*
 * Creates the coin pool on first use and fills it at the start, so that later bursts find coins
 * ready made.
 */
#include "foundation/coin_explosion_pooler.h"

#include "foundation/singleton.h"

namespace {

constexpr std::size_t kStackCapacity = 10;

}  // namespace

CoinExplosionPooler::CoinPool& CoinExplosionPooler::Pool() {
  if (pool) return *pool;
  const auto park = [this](CoinExplosionCoin* coin) {
    coin->Object().SetParent(*holderTransform);
    coin->Object().SetActive(false);
  };
  return pool.emplace(CoinPool::Settings{
      .create = [this] { return CreateCoin(); },
      .onTake = [](CoinExplosionCoin* coin) { coin->Object().SetActive(true); },
      .onReturn = park,
      .onDiscard = [](CoinExplosionCoin* coin) { coin->Object().Destroy(); },
      .collectionChecks = collectionChecks,
      .initialCapacity = poolType == PoolType::Stack ? kStackCapacity : 0,
      .maxSize = static_cast<std::size_t>(maxPoolSize),
  });
}

void CoinExplosionPooler::OnStart() {
  if (!BecomeSingleton(instance, this)) return;
  // All coins are taken before any returns, so each Get has to create one: with 50, fifty coins.
  // Each goes back in its own OnStart.
  for (int i = 0; i < maxPoolSize; ++i) Pool().Get()->Object().Get<ReturnToPool>()->onlyInit = true;
}

CoinExplosionCoin* CoinExplosionPooler::CreateCoin() {
  auto* coin = holderTransform->Instantiate(coinTemplate).Get<CoinExplosionCoin>();
  // The pool exists by now, since only its own Get leads here. The coin keeps a reference to it.
  coin->Object().Add<ReturnToPool>(*coin, *pool);
  return coin;
}

void ReturnToPool::OnStart() {
  // Clearing the flag makes this return happen once.
  if (std::exchange(onlyInit, false)) RemoveCoin();
}
