#pragma once

#include <string_view>

#include "platform/color.h"
#include "platform/layout_rect.h"

class KenoDizovezuzMax;
class PowerBallPaytable;
class SceneObject;

/// What is special about a mode, in a picture and a few words.
struct ModeFeature {
  std::string_view picture;
  std::string_view title;
  std::string_view text;
};

SceneObject& BuildFeatureCard(SceneObject& parent, const ModeFeature& feature, Color accent,
                              const LayoutRect& place);

/// Shows the power ball on a feature card. `ball` is its picture, and `spark` that of its element.
void BuildPowerBallDisplay(SceneObject& card, PowerBallPaytable& table, std::string_view ball,
                           std::string_view spark, Color accent);

/// Shows over the board which multiplier the free games have drawn.
void BuildMultiplierDisplay(SceneObject& board, KenoDizovezuzMax& game);
