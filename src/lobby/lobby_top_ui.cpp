/*
 * Plays the tap sound and opens the shop when the plus button is pressed.
 */
#include "lobby/lobby_top_ui.h"

#include "foundation/audio_names.h"
#include "lobby/shop/shop.h"
#include "platform/audio.h"

void LobbyTopUI::OnShopPlusPressed() {
  Audio::Play(AudioNames::ButtonTap);
  Shop::Show();
}
