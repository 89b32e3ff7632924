#pragma once

class BetSelectionOverlayPopup;
class SceneObject;

/// Its buttons are "bet-level-0" to "bet-level-19", and "more-coins".
BetSelectionOverlayPopup& BuildBetPicker(SceneObject& parent);
