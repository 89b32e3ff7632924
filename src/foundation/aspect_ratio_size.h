#pragma once

#include <algorithm>

#include "platform/screen.h"

/// Tells squarish screens and long ones from those in between, such as 16:9.
namespace AspectRatioSize {

inline constexpr double lowAspectRatioThreshold = 1.75;
inline constexpr double highAspectRatioThreshold = 2.0;

/// The long side over the short one.
inline double Ratio() {
  const double width = Screen::Width();
  const double height = Screen::Height();
  return std::max(width, height) / std::min(width, height);
}

inline bool IsLowAspectRatio() { return Ratio() <= lowAspectRatioThreshold; }
inline bool IsHighAspectRatio() { return Ratio() >= highAspectRatioThreshold; }

}  // namespace AspectRatioSize

namespace DeviceScreen {

inline bool IsLargeScreen() { return AspectRatioSize::IsHighAspectRatio(); }
inline bool IsIPad() { return Screen::Width() != Screen::Height() && AspectRatioSize::Ratio() <= 1.6; }

}  // namespace DeviceScreen
