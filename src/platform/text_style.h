#pragma once

#include <string_view>

#include "platform/color.h"

/// How letters look. Lengths are fractions of the size, so that a style keeps its look when it is resized.
struct TextStyle {
  std::string_view family = "Sans";  ///< Must outlive the style.
  int weight = 400;
  bool italic = false;
  float size = 32;  ///< The em, in canvas units.
  Color color = Color::White();
  Color gradient;  ///< Unless clear, the letters fade from `color` at their top to this at their foot.
  Color outline;
  float outlineWidth = 0;  ///< How far the outline reaches beyond the letters.
  Color shadow;
  float shadowDrop = 0;
  float letterSpacing = 0;

  constexpr bool operator==(const TextStyle&) const = default;

  constexpr TextStyle Sized(float em) const {
    TextStyle style = *this;
    style.size = em;
    return style;
  }
  constexpr TextStyle Colored(Color top, Color foot = {}) const {
    TextStyle style = *this;
    style.color = top;
    style.gradient = foot;
    return style;
  }
  constexpr TextStyle Outlined(Color edge, float width = 0.06f) const {
    TextStyle style = *this;
    style.outline = edge;
    style.outlineWidth = width;
    return style;
  }
  constexpr TextStyle Shadowed(Color shade = Color::Black(0.5f), float drop = 0.05f) const {
    TextStyle style = *this;
    style.shadow = shade;
    style.shadowDrop = drop;
    return style;
  }
};
