#pragma once

class CoinBalance;
class LiveKenoInfoPanel;
class SceneObject;

struct LiveTopBar {
  LiveKenoInfoPanel& infoPanel;
  CoinBalance& balance;
};

/// The top bar with "info", the jackpots and the balance. The room's counts go onto `stage`.
LiveTopBar BuildLiveTopBar(SceneObject& canvas, SceneObject& stage);
