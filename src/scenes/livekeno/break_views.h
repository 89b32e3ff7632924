#pragma once

class BigCountdownScreen;
class FullScreenLoader;
class SceneObject;
class WinningNumbersBreakScreen;

// These three take turns at the host's left. All start out switched off.
WinningNumbersBreakScreen& BuildBreakScreen(SceneObject& stage);
/// It dims all of `canvas` that was added before it.
BigCountdownScreen& BuildCountdown(SceneObject& canvas);
SceneObject& BuildDrawWaitSign(SceneObject& stage);

FullScreenLoader& BuildFullScreenLoader(SceneObject& canvas);
