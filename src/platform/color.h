/*
 * Plain arithmetic on four channels, usable in constant expressions. The operations here do not
 * clamp, so channels outside 0 to 1 are passed on.
 */
#pragma once

#include <cstdint>

#include "platform/geometry.h"

/// Red, green, blue and opacity, each from 0 to 1, not premultiplied. The default is fully clear.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  // Reads the low 24 bits as red, green and blue: 0xff8000 gives 1, 128 / 255 or about 0.502, and
  // 0.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 0xff) / 255, static_cast<float>(rgb >> 8 & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255, alpha};
  }
  static constexpr Color White(float alpha = 1) { return {1, 1, 1, alpha}; }
  static constexpr Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Colours are not weighted by opacity: halfway from the default to white is a half-clear grey.
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
