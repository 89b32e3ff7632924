#pragma once

class PhotonChatGUI;
class SceneObject;

/// The chat's bar in its corner of the live screen, and the window that it opens into.
PhotonChatGUI& BuildChat(SceneObject& canvas, SceneObject& rack);
