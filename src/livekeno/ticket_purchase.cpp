#include "livekeno/ticket_purchase.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "backend/playfab_data_sync.h"
#include "backend/playfab_user_data.h"
#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/lerp_helper.h"
#include "foundation/qb_player_prefs.h"
#include "foundation/routine_helper.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_server_adapter.h"
#include "platform/audio.h"

namespace {

using Quillbrook::Utils::QBPlayerPrefs;
using Tickets = TicketPurchase::Tickets;

constexpr float kInquiryPause = 5;

struct Purchase {
  std::string player;
  Tickets held;
  Tickets bought;

  int DrawID() const { return bought.front().drawNumber; }
  Tickets All() const {
    Tickets all = held;
    all.insert(all.end(), bought.begin(), bought.end());
    return all;
  }
};

/// A purchase or an inquiry is on its way.
bool awaitsServer = false;
ListenerId answerListener = ListenerId::None;
RoutineHandle nextInquiry;

// On the device only, and by player, since another may be signed in when the game next runs.
std::string HeldKey(const std::string& player) { return "LIVE_KENO_PURCHASE_HELD_" + player; }
std::string BoughtKey(const std::string& player) { return "LIVE_KENO_PURCHASE_BOUGHT_" + player; }

Tickets ReadTickets(const std::string& key) {
  return LiveKenoTicketData::ListFromJson(QBPlayerPrefs::GetString(key, "[]")).value_or(Tickets());
}

std::optional<Purchase> OpenPurchase() {
  const std::string& player = PlayFabUserData::PlayFabId;
  Tickets bought = ReadTickets(BoughtKey(player));
  if (bought.empty()) return std::nullopt;
  return Purchase{player, ReadTickets(HeldKey(player)), std::move(bought)};
}

void Store(const Purchase& purchase) {
  QBPlayerPrefs::SetString(HeldKey(purchase.player), LiveKenoTicketData::ListToJson(purchase.held));
  QBPlayerPrefs::SetString(BoughtKey(purchase.player), LiveKenoTicketData::ListToJson(purchase.bought));
}

void Close(const Purchase& purchase, bool accepted) {
  Store({purchase.player});
  if (accepted) {
    Audio::Play(AudioNames::tickets_purchased);
    GlobalsAccessor::SetRecentLiveKenoTickets(purchase.All());
    // The cost was held, so only a cloud save of another device can have left less than it.
    const double cost =
        std::min(TicketPurchase::CostOf(purchase.bought), std::max(GlobalsAccessor::Cash(), 0.0));
    if (cost > 0) GlobalsAccessor::RemoveCashWithEvent(cost, CashSpendType::LiveKeno);
    PlayFabDataSync::UploadPlayerPrefKeys(true);
    TicketPurchase::OnAccepted.Invoke(purchase.All());
  }
  // The draw's result may have been held back for this.
  if (LiveKeno::instance && !LiveKenoHandler::IsFutureDraw(purchase.DrawID())) {
    LiveKeno::instance->CheckServerTickets();
  }
}

void InquireLater() {
  nextInquiry.Stop();
  nextInquiry = RoutineHelper::StartGlobalRoutine(
      LerpHelper::CallAfter(kInquiryPause, TicketPurchase::SettleIfInDoubt));
}

void Answered(Purchase purchase, bool accepted) {
  LiveKenoServerAdapter::OnEnterTicketToServer.RemoveListener(answerListener);
  awaitsServer = false;
  if (accepted && purchase.player == PlayFabUserData::PlayFabId) return Close(purchase, true);
  TicketPurchase::OnRefused.Invoke(purchase.bought);
  TicketPurchase::SettleIfInDoubt();
}

/// It can only be another while a cloud save has brought the tickets of a second device.
bool IsAnotherDrawUnclaimed(int drawID) {
  const int unclaimed = GlobalsAccessor::LatestPlayedDrawID();
  return unclaimed > 0 && unclaimed != drawID;
}

void InquiryAnswered(const Purchase& purchase, const std::optional<Tickets>& entered) {
  awaitsServer = false;
  if (!entered || purchase.player != PlayFabUserData::PlayFabId ||
      IsAnotherDrawUnclaimed(purchase.DrawID())) {
    return InquireLater();
  }
  // The server takes a list whole or not at all, and need not keep the order of a ticket's numbers.
  const LiveKenoTicketData& sent = purchase.bought.front();
  const bool accepted = std::ranges::any_of(*entered, [&](const LiveKenoTicketData& ticket) {
    return ticket.ticketIndex == sent.ticketIndex && ticket.betAmount == sent.betAmount &&
           std::ranges::is_permutation(ticket.numbers, sent.numbers);
  });
  if (accepted) {
    // With tickets held the draw was recorded before; if it no longer is, it has been claimed elsewhere.
    if (purchase.held.empty()) GlobalsAccessor::SetLatestPlayedDrawID(purchase.DrawID());
    LiveKeno::hasBoughtTicketsForRoundID = purchase.DrawID();
    LiveKeno::awaitingServerResponse = false;
  }
  Close(purchase, accepted);
}

}  // namespace

double TicketPurchase::CostOf(const Tickets& tickets) {
  return std::transform_reduce(tickets.begin(), tickets.end(), 0.0, std::plus(),
                               std::mem_fn(&LiveKenoTicketData::betAmount));
}

double TicketPurchase::HeldCoins() {
  // Before a sign-in the balance is still that of the player who signed in last.
  const std::string player =
      PlayFabUserData::PlayFabId.empty() ? GlobalsAccessor::RecentPlayFabID() : PlayFabUserData::PlayFabId;
  return CostOf(ReadTickets(BoughtKey(player)));
}

bool TicketPurchase::IsOpen() { return awaitsServer || OpenPurchase(); }

bool TicketPurchase::HasOtherTickets(int drawID, const Tickets& held) {
  if (std::ranges::count(held, drawID, &LiveKenoTicketData::drawNumber) != std::ssize(held)) return true;
  return held.empty() ? GlobalsAccessor::LatestPlayedDrawID() > 0 : IsAnotherDrawUnclaimed(drawID);
}

bool TicketPurchase::IsPayable(int drawID) {
  const std::optional<Purchase> purchase = OpenPurchase();
  return GlobalsAccessor::LatestPlayedDrawID() == drawID && !(purchase && purchase->DrawID() == drawID) &&
         LiveKenoHandler::jackpotValueSets.contains(drawID - 1);
}

void TicketPurchase::Send(const Tickets& held, const Tickets& bought) {
  const Purchase purchase{PlayFabUserData::PlayFabId, held, bought};
  Store(purchase);
  std::vector<TicketEntry> entries;
  for (const LiveKenoTicketData& ticket : purchase.All()) {
    entries.push_back({ticket.GetTicketID(), ticket.numbers, ticket.betAmount});
  }
  awaitsServer = true;
  answerListener = LiveKenoServerAdapter::OnEnterTicketToServer.AddListener(
      [purchase](bool accepted) { Answered(purchase, accepted); });
  // In the next frame, when the note above is safely on disk.
  RoutineHelper::StartGlobalRoutine(LerpHelper::CallAfterOneFrame([drawID = purchase.DrawID(), entries] {
    LiveKenoServerAdapter::EnterTicketToServer(drawID, entries);
  }));
}

void TicketPurchase::SettleIfInDoubt() {
  const std::optional<Purchase> purchase = OpenPurchase();
  if (awaitsServer || !purchase) return;
  // A download that is still due could replace the balance that is about to be debited.
  if (!PlayFabDataSync::IsReconciled() || IsAnotherDrawUnclaimed(purchase->DrawID())) return InquireLater();
  awaitsServer = true;
  LiveKenoServerAdapter::FindEnteredTickets(
      purchase->DrawID(),
      [purchase](const std::optional<Tickets>& entered) { InquiryAnswered(*purchase, entered); });
}
