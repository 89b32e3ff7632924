#pragma once

#include "lobby/gamemode_selection.h"
#include "platform/layout_rect.h"

/// The lobby's tiles stand on a grid of six columns and two rows, counted from the upper left.
LayoutRect LobbyTilePlace(int column, int row, int columnSpan = 1);

/// Puts the cards of the seven video modes on the right four columns of `grid`.
GamemodeSelection& BuildModeCards(SceneObject& grid);
