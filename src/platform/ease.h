#pragma once

#include <optional>
#include <string_view>

/// The standard easing equations.
enum class Ease {
  // clang-format off
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InQuart,   OutQuart,   InOutQuart,
  InQuint,   OutQuint,   InOutQuint,
  InSine,    OutSine,    InOutSine,
  InExpo,    OutExpo,    InOutExpo,
  InCirc,    OutCirc,    InOutCirc,
  InBounce,  OutBounce,  InOutBounce,
  InBack,    OutBack,    InOutBack,
  InElastic, OutElastic, InOutElastic,
  Linear,    Spring,
  // clang-format on
};

/// Maps a progress from 0 to 1 onto the curve: exactly 0 at 0 and exactly 1 at 1.
float Evaluate(Ease ease, float t);

/// Knows "easeInQuad" to "easeInOutElastic", "linear" and "spring".
std::optional<Ease> EaseFromName(std::string_view name);
