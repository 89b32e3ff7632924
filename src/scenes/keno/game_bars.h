#pragma once

class SceneObject;

/// The two bars of the video Keno screen, with all their controls and displays. What rises from them, the
/// auto-play menu and a win's coins, goes into `front`, which lies over the board.
void BuildGameBars(SceneObject& parent, SceneObject& front);
