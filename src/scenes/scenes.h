#pragma once

#include <string_view>

class SceneObject;

constexpr std::string_view kStartScene = "Startscene";

/// Registers every scene and template by its name, and builds what stands over all of them.
void RegisterScenes();

void BuildStartScene(SceneObject& root);
void BuildLoadingScene(SceneObject& root);
void BuildLobbyScene(SceneObject& root);
void BuildGameScene(SceneObject& root);
void BuildLiveScene(SceneObject& root);
/// A sample of each widget of the kit, for developers: `starnolia-drive --scene KitGallery`.
void BuildKitGallery(SceneObject& root);
/// The login calendar, which the game itself never opens: `starnolia-drive --scene Calendar`.
void BuildCalendarScene(SceneObject& root);
