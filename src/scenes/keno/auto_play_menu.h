#pragma once

class GameBottomUI;
class SceneObject;

/// Covers `parent`, and rises from the start button: "auto-10" to "auto-100", "auto-bonus" and "auto-back".
void BuildAutoPlayMenu(SceneObject& parent, GameBottomUI& controls);
