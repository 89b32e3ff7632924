#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "protocol/live_keno_rules.h"

namespace server {

/// A draw's numbers, in the order in which they are drawn.
using Balls = std::array<int, protocol::kBallsPerDraw>;

/// Asked once for each draw, and never before the draw's time.
using DrawSource = std::function<Balls(int drawId)>;

/// Draws with the operating system's secure generator.
Balls SecureDraw(int drawId);

/// For runs that must replay: the same seed and draw id always give the same balls.
DrawSource SeededDraws(uint32_t seed);

}  // namespace server
