#pragma once

class CoinBalance;
class DrawFinishedBottomUI;
class LiveKenoTicketHolder;
class SceneObject;

/// The result of a draw, below the risen tickets of the rack, with the button "ok". Its coins fly over
/// `coinCanvas` into `balance`.
DrawFinishedBottomUI& BuildResultPanel(LiveKenoTicketHolder& rack, SceneObject& coinCanvas,
                                       CoinBalance& balance);
