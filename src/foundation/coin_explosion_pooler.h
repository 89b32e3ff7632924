#pragma once

#include <optional>

#include "foundation/coins_explosion_target.h"
#include "platform/object_pool.h"

/// The process's stock of spare flying coins.
class CoinExplosionPooler : public Component {
 public:
  using CoinPool = ObjectPool<CoinExplosionCoin>;
  /// Both hand out the last returned coin first; only a stack sets room aside beforehand.
  enum class PoolType { Stack, LinkedList };

  static inline Ref<CoinExplosionPooler> instance;

  Template coinTemplate;
  SceneObject* holderTransform = nullptr;  ///< Idle coins wait under it.
  PoolType poolType = PoolType::Stack;
  bool collectionChecks = true;
  int maxPoolSize = 50;

  CoinPool& Pool();

 private:
  void OnStart() override;
  CoinExplosionCoin* CreateCoin();

  std::optional<CoinPool> pool;
};

/// A pooled coin's way back to its pool.
class ReturnToPool : public Component {
 public:
  ReturnToPool(CoinExplosionCoin& coin, CoinExplosionPooler::CoinPool& pool) : coin(coin), pool(pool) {}

  /// The coin was taken only to fill the pool, and returns at its first frame.
  bool onlyInit = false;

  void RemoveCoin() { pool.Release(&coin); }

 private:
  void OnStart() override;

  CoinExplosionCoin& coin;
  CoinExplosionPooler::CoinPool& pool;
};
