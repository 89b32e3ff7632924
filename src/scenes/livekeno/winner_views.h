#pragma once

class JackpotWinnerOverlay;
class SceneObject;
class WinnersOverlay;

/// The template of a `WinnerEntryModule`, for a list at least 380 units wide. Its button is "winner".
SceneObject& BuildWinnerEntry(SceneObject& list);
WinnersOverlay& BuildWinnersList(SceneObject& stage);

/// A banner that drops in below the top bar.
JackpotWinnerOverlay& BuildJackpotWinnerBanner(SceneObject& canvas);
