/*
 * Puts each analytics event into a queue, which is emptied right away if the analytics are
 * initialised and otherwise when they become so. Coin events take the same path, after their type
 * has been turned into a parameter name.
 */
#include "services/analytics/firebase_event_creator.h"

#include <map>

#include "keno/base_game.h"
#include "keno/game_handler.h"
#include "platform/services.h"
#include "services/analytics/firebase_initializer.h"

namespace {

const std::map<CashEarnedType, std::string> cashEarnedString = {
    {CashEarnedType::DailyBonus, "Coins_Earned_Daily_Bonus"},
    {CashEarnedType::Gameplay, "Coins_Earned_Gameplay"},
    {CashEarnedType::IAPs, "Coins_Earned_IAPs"},
    {CashEarnedType::FreeLiveOps, "Coins_Earned_Free_LiveOps"},
    {CashEarnedType::Ads, "Coins_Earned_Ads"},
    {CashEarnedType::TimedBonus, "Coins_Earned_Timed_Bonus"},
    {CashEarnedType::Install, "Coins_Earned_Install"},
    {CashEarnedType::LiveKeno, "Coins_Earned_Live_Keno"},
    {CashEarnedType::Stamps, "Coins_Earned_Stamps"},
    {CashEarnedType::CleoMax, "Coins_Earned_Cleo_Max"},
};

const std::map<CashSpendType, std::string> cashSpendString = {
    {CashSpendType::Gameplay, "Coins_Spent_Gameplay"},
    {CashSpendType::LiveKeno, "Coins_Spent_Live_Keno"},
    {CashSpendType::CleoMax, "Coins_Spent_Cleo_Max"},
};

struct WaitingEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

std::vector<WaitingEvent> waitingEvents;

void SendWaitingEvents() {
  // The queue is emptied before the sending starts, so an event logged meanwhile opens a new queue
  // instead of changing the one being read.
  for (const auto& [name, parameters] : std::exchange(waitingEvents, {})) {
    Services::Get<AnalyticsService>().LogEvent(name, parameters);
  }
}

template <class Type>
void LogCoinEconomy(double amount, Type type, const std::map<Type, std::string>& names) {
  const bool isMaxMode =
      GameHandler::activeGame && GameHandler::activeGame->type == GameModeType::DizovezuzMax;
  // Gameplay in this mode is counted apart: 50 coins earned go out as `Coins_Earned_Cleo_Max`, not
  // as `Coins_Earned_Gameplay`.
  if (type == Type::Gameplay && isMaxMode) type = Type::CleoMax;
  // The balance is read now and not when a waiting event is sent. `at` throws `std::out_of_range`
  // for a type without an entry in its table.
  FirebaseEventCreator::LogEvent("Coin_Economy",
                                 {{"Coin_Balance", GlobalsAccessor::Cash()}, {names.at(type), amount}});
}

}  // namespace

void FirebaseEventCreator::LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
  waitingEvents.push_back({std::move(name), std::move(parameters)});
  // Only the event that enters an empty queue asks for the sending, so three early events share
  // one listener. Once the analytics are initialised, this call sends at once and the queue is
  // empty again for the next event.
  if (waitingEvents.size() == 1) FirebaseInitializer::WhenInitialized(SendWaitingEvents);
}

void FirebaseEventCreator::LogCashEarnedEvent(double earnedCash, CashEarnedType earnedType) {
  LogCoinEconomy(earnedCash, earnedType, cashEarnedString);
}

void FirebaseEventCreator::LogCashSpendEvent(double spendCash, CashSpendType spendType) {
  LogCoinEconomy(spendCash, spendType, cashSpendString);
}
