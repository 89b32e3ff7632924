#pragma once

class NotEnoughCatchesSetPopup;
class NotEnoughCreditsMessage;
class SceneObject;
class SelectionInfoMessage;

/// The banners lie across the middle of `parent`, and let taps through.
NotEnoughCreditsMessage& BuildNotEnoughCreditsBanner(SceneObject& parent);
SelectionInfoMessage& BuildSelectionInfoBanner(SceneObject& parent);

NotEnoughCatchesSetPopup& BuildNotEnoughCatchesPopup(SceneObject& parent);
