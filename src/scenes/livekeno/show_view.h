#pragma once

#include "platform/layout_rect.h"

class LiveKeno;
class SceneObject;
class Text;

/// A ball with a dark number, which is returned.
Text& AddLiveBall(SceneObject& parent, const LayoutRect& place);

/// What stands behind the host: the idle machine in a break, and her balcony in a show.
void AddScenery(SceneObject& stage, const LiveKeno& liveKeno);
/// The board, the machine and the balls that fly from the one to the other; wired into `liveKeno`.
void BuildShow(SceneObject& stage, LiveKeno& liveKeno);
