#pragma once

#include "livekeno/live_keno_lobby_module.h"

class GamemodeSelection;

/// The lobby's way into Live Keno: all of the tile is its button.
LiveKenoLobbyModule& BuildLiveKenoLobbyTile(SceneObject& parent, GamemodeSelection& selection,
                                            const LayoutRect& place);
