#pragma once

class CharacterHandler;
class SceneObject;

/// The host at her desk, with her places on `stage`.
CharacterHandler& BuildHost(SceneObject& stage);
