#pragma once

class GameTopUI;
class SceneObject;

/// How far the buttons reach into the bar from its left and its right end.
constexpr float kTopBarLeftButtons = 232;
constexpr float kTopBarRightButtons = 132;

/// The top bar of both game scenes, with "menu", "home" and "settings". The rest of the component's object,
/// which is the bar, is the caller's to fill.
GameTopUI& BuildGameTopBar(SceneObject& parent);
