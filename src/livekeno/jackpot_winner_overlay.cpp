/*
 * Fills a banner with another player's name, avatar, tier and winnings and switches it on; a
 * static entry point passes the win to the scene's instance.
 */
#include "livekeno/jackpot_winner_overlay.h"

#include <fmt/format.h>

#include "backend/playfab_user_data.h"
#include "foundation/number_converter.h"
#include "livekeno/jackpot_handler.h"
#include "lobby/profile/edit_name.h"
#include "lobby/profile/user_avatar.h"
#include "platform/text.h"

void JackpotWinnerOverlay::Show(const JackpotWinnerData& winnerData) {
  if (instance) instance->InternalShow(winnerData);
}

void JackpotWinnerOverlay::InternalShow(const JackpotWinnerData& winnerData) {
  if (winnerData.playfabID == PlayFabUserData::PlayFabId) return;
  // Filled before it is switched on, so that it does not appear with the previous winner's text.
  Init(winnerData);
  Object().SetActive(true);
}

void JackpotWinnerOverlay::Init(const JackpotWinnerData& winnerData) {
  const JackpotType type = winnerData.jackpottype;
  jackpotMessageText->SetText(fmt::format(
      "<color=yellow>{}</color> just won the {} and claimed {}",
      RichText::Literal(EditName::CheckNameForLength(winnerData.username)),
      JackpotHandler::AddJackpotStyle("Live " + JackpotHandler::TierName(type) + " Jackpot", type),
      JackpotHandler::AddJackpotStyle(NumberConverter::ShowTotalCurrency(winnerData.winamount), type)));
  userAvatar->SetAvatar(winnerData.avatar);
}
