/*
 * Composes the message for a stake that can't be met and logs an analytics event with each
 * showing. A count of zero gives the plain text, which fades by itself; a positive count puts the
 * rounds in front and starts no fade.
 */
#include "keno/not_enough_credits_message.h"

#include <fmt/format.h>

#include "livekeno/checkout_tickets_overlay.h"
#include "lobby/got_coins_overlay.h"
#include "lobby/shop/shop.h"
#include "platform/text.h"
#include "services/analytics/firebase_event_creator.h"

void NotEnoughCreditsMessage::ShowAutoStop(int playedGames) {
  // 1 gives "1 Round Played. " and 4 gives "4 Rounds Played. ".
  const std::string played =
      playedGames > 0 ? fmt::format("{} {} Played. ", playedGames, playedGames == 1 ? "Round" : "Rounds")
                      : "";
  instance->infoText->SetText("<color=#FF2D6D> " + played +
                              "Not Enough Coins</color> – Reduce Your Bet or Get More Coins");
  instance->PopupShow(playedGames == 0);
  TrackNotEnoughCredits();
}

void NotEnoughCreditsMessage::OnEnable() {
  // Without the base call the banner would miss the hide events common to all banners.
  MessageBanner::OnEnable();
  ListenWhileEnabled(GotCoinsOverlay::OnOpened, &NotEnoughCreditsMessage::Hide);
  ListenWhileEnabled(CheckoutTicketsOverlay::OnMessageHide, &NotEnoughCreditsMessage::Hide);
  ListenWhileEnabled(Shop::OnShow, &NotEnoughCreditsMessage::Hide);
}

void NotEnoughCreditsMessage::TrackNotEnoughCredits() { FirebaseEventCreator::LogEvent("Out_of_Coins"); }
