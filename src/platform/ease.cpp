/*
 * Turns progress into eased values from a table of ten ease-in curves. `Evaluate` splits an `Ease`
 * into a family and a form and derives the out and in-out forms by mirroring, while `EaseFromName`
 * walks the same table to arrive at the same number. The enum, `kFamilies` and `kForms` must
 * therefore keep one order.
 */
#include "platform/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// 7.5625 is 2.75 squared, so neighbouring arcs meet at 1: at t = 2/2.75 the second gives 0.25 +
// 0.75.
float BounceOut(float t) {
  const auto arc = [t](float peakTime, float peak) {
    const float sincePeak = t - peakTime / 2.75f;
    return 7.5625f * sincePeak * sincePeak + peak;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float BackIn(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float ElasticIn(float t, float period) {
  return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
}

float Spring(float t) {
  const float wobble = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
  return (wobble + t) * (1 + 1.2f * (1 - t));
}

/// A family is given by its ease-in; the ease-out is its mirror image, and the in-out half of each.
struct Family {
  std::string_view name;
  float (*in)(float);
  // Defaults to `in`, so it must stay declared after it; Back and Elastic pass a different curve
  // for in-out.
  float (*half)(float) = in;
};

constexpr std::array<Family, 10> kFamilies{{
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Bounce", [](float t) { return 1 - BounceOut(1 - t); }},
    {"Back", [](float t) { return BackIn(t, 1.70158f); },
     [](float t) { return BackIn(t, 1.70158f * 1.525f); }},
    {"Elastic", [](float t) { return ElasticIn(t, 0.3f); }, [](float t) { return ElasticIn(t, 0.45f); }},
}};

constexpr std::array<std::string_view, 3> kForms{"easeIn", "easeOut", "easeInOut"};
// Catches a missing family or form, but not a changed order.
static_assert(static_cast<std::size_t>(Ease::Linear) == kFamilies.size() * kForms.size());

}  // namespace

float Evaluate(Ease ease, float t) {
  // The curves miss the ends by themselves: Expo gives 2^-10 at 0. Beyond 1, Circ and Spring would
  // yield NaN.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Spring) return Spring(t);

  // InOutCubic is 5: 5 / 3 picks Cubic, and 5 % 3 = 2 the in-out form.
  const auto index = static_cast<std::size_t>(ease);
  const Family& family = kFamilies[index / kForms.size()];
  switch (index % kForms.size()) {
    case 0: return family.in(t);
    case 1: return 1 - family.in(1 - t);
    // InOutQuad at 0.75 mirrors 0.5, so it gives 1 - 0.25 / 2 = 0.875.
    default: return t < 0.5f ? family.half(2 * t) / 2 : 1 - family.half(2 - 2 * t) / 2;
  }
}

std::optional<Ease> EaseFromName(std::string_view name) {
  if (name == "linear") return Ease::Linear;
  if (name == "spring") return Ease::Spring;
  int index = 0;
  for (const Family& family : kFamilies) {
    for (const std::string_view form : kForms) {
      // The rest must match whole: "easeInOutQuad" also starts with "easeIn", but "OutQuad" is no
      // family.
      if (name.starts_with(form) && name.substr(form.size()) == family.name) return static_cast<Ease>(index);
      ++index;
    }
  }
  return std::nullopt;
}
