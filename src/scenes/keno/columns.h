#pragma once

#include "platform/scene_object.h"

constexpr Vec2 kBoardSize{1148, 776};
/// Of the buttons and displays in the bottom bar.
constexpr float kControlHeight = 116;

/// The three columns of the video Keno screen. The middle one is as wide as the board; the outer ones take
/// what is left, up to a comfortable width.
struct Columns {
  SceneObject& left;
  SceneObject& middle;
  SceneObject& right;
};

/// Centred in `parent`.
Columns AddColumns(SceneObject& parent, float height);
