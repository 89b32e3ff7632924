#pragma once

#include "scenes/theme.h"

/// What the game screens add to the theme.
namespace Theme {

// The video Keno screen's canvases around that of its bars, which is at `kScreenOrder`.
constexpr int kBackdropOrder = kScreenOrder - 1;
constexpr int kStageOrder = kScreenOrder + 1;
constexpr int kNoticeOrder = kScreenOrder + 2;
constexpr int kFreeGamesOrder = kScreenOrder + 3;

/// The numbers on cells and balls, and in tables.
constexpr TextStyle kFigure{.family = kHeadingFont, .weight = 700, .size = 44};
/// The small word that names a figure.
constexpr TextStyle kTag = kLabel.Sized(23);

/// Whatever has won.
constexpr PanelStyle kGoldPlate{.radius = 16,
                                .shadow = kGold.WithAlpha(0.7f),
                                .shadowBlur = 18,
                                .top = Color::Hex(0xffe867),
                                .bottom = kDeepGold,
                                .gloss = 0.3f,
                                .rimTop = kWhite,
                                .rimBottom = kPaleGold,
                                .rimWidth = 2};
constexpr Color kInkOnGold = Color::Hex(0x4d2200);

/// An opaque plate with a neon rim, which hides what lies below it.
constexpr PanelStyle NeonPlate(Color accent, float radius) {
  return Neon({.radius = radius, .top = Color::Hex(0x2a1070), .bottom = kNight, .gloss = 0.06f}, accent);
}

/// A dark pane whose rim is tinged with a mode's colour.
constexpr PanelStyle TintedGlass(Color accent) {
  PanelStyle style = kGlass;
  style.top = Lerp(Color::Hex(0x0c0430), accent, 0.1f).WithAlpha(0.86f);
  style.bottom = kNight.WithAlpha(0.86f);
  style.rimTop = Lerp(accent, kWhite, 0.3f).WithAlpha(0.85f);
  style.rimBottom = accent.WithAlpha(0.4f);
  return style;
}

}  // namespace Theme
