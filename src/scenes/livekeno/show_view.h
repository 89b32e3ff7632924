#pragma once

#include "platform/layout_rect.h"

class LiveKeno;
class SceneObject;
class Text;

/// A ball with a dark number, which is returned.
Text& AddLiveBall(SceneObject& parent, const LayoutRect& place);
/// The ball machine, which rattles while it is shown.
SceneObject& AddRunningMachine(SceneObject& parent, const LayoutRect& place);

/// The board, the machine and the balls that fly from the one to the other; wired into `liveKeno`.
void BuildShow(SceneObject& stage, LiveKeno& liveKeno);
