// What a read of the player's state costs, decryption included. Screens read several each frame, so the
// target is under 2 µs.

#include <benchmark/benchmark.h>

#include "foundation/globals_accessor.h"
#include "platform/engine.h"

namespace {

template <auto get>
void Read(benchmark::State& state) {
  const Engine engine;
  GlobalsAccessor::SetUsingEncryption(true);
  GlobalsAccessor::SetLastTimeUploaded(DateTime::Now());
  GlobalsAccessor::SetLastFreeCoinClaimTimestamp(DateTime::Now());
  GlobalsAccessor::SetCash(123'456'789.5);
  GlobalsAccessor::SetSavedPlayerPicks({3, 17, 42, 8, 80, 61, 25, 39, 54, 70});
  for (const auto& property : GlobalsAccessor::Properties()) property.rewrite();

  for (auto _ : state) benchmark::DoNotOptimize(get());
}

BENCHMARK(Read<GlobalsAccessor::Cash>);
BENCHMARK(Read<GlobalsAccessor::GameSpeed>);
BENCHMARK(Read<GlobalsAccessor::ShowCreditValue>);
BENCHMARK(Read<GlobalsAccessor::SoundVolume>);
BENCHMARK(Read<GlobalsAccessor::LastFreeCoinClaimTimestamp>);
BENCHMARK(Read<GlobalsAccessor::SavedPlayerPicks>);

}  // namespace
