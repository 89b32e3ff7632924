/*
 * Declares the builders of the lobby's carousel and of its jackpot winner ticker.
 */
#pragma once

#include "lobby/carousel/jackpot_winner_ticker.h"
#include "lobby/carousel/lobby_cycle_module.h"

LobbyCycleModule& BuildCarousel(SceneObject& parent, const LayoutRect& place);
JackpotWinnerTicker& BuildJackpotWinnerTicker(SceneObject& parent, const LayoutRect& place);
