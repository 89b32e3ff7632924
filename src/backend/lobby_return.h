#pragma once

/// Takes the player from a game scene to the lobby, but never out of a round that they have paid for: it
/// waits for that round, and for its free games, to end. Anywhere else it does nothing.
void ReturnToLobbyBetweenRounds();
