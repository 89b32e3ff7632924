// The coin balance: the one road by which coins are earned and spent.

#include "backend/playfab_data_sync.h"
#include "foundation/coins_explosion_target.h"
#include "foundation/globals_accessor.h"
#include "foundation/number_format.h"
#include "foundation/player_pref_keys.h"
#include "foundation/qb_player_prefs.h"
#include "keno/base_game.h"
#include "lobby/bucket/bucket_handler.h"
#include "lobby/stamps/stamp_data.h"
#include "platform/log.h"
#include "services/analytics/firebase_event_creator.h"

using Quillbrook::Utils::QBPlayerPrefs;

// The balance is parsed from its stored text on each call, and a missing key reads as 0. Text that
// is no number is logged and overwritten with "0", so that the next read succeeds.
double GlobalsAccessor::Cash() {
  const std::string text = QBPlayerPrefs::GetString(PlayerPrefKeys::CASH, "0");
  if (const auto cash = NumberFormat::TryParse<double>(text)) return *cash;
  Log::Error("Cash incorrectly saved. Current playerpref: " + text + " Resetting.");
  QBPlayerPrefs::SetString(PlayerPrefKeys::CASH, "0");
  return 0;
}

// The old balance has to be read before the write, since listeners receive both. The upload comes
// after the new text is stored.
void GlobalsAccessor::SetCash(double value) {
  const double oldCash = Cash();
  QBPlayerPrefs::SetString(PlayerPrefKeys::CASH, NumberFormat::General(value));
  PlayFabDataSync::UploadPlayerPrefKeys(false);

  // The exchange clears the flag as it reads it, so one request delays one change. The listener
  // copies both amounts because the coin hits after this function has returned.
  if (std::exchange(delayNextCoinTicking, false)) {
    CoinsExplosionTarget::OnFirstCoinHit.AddListener([oldCash, value] {
      _CashOldNew.Invoke(oldCash, value);
      CoinsExplosionTarget::OnFirstCoinHit.RemoveAllListeners();
    });
  } else {
    _CashOldNew.Invoke(oldCash, value);
    _CashChanged.Invoke(value);
  }
}

// A type of None skips the analytics event but still changes the balance. The new balance is read
// back from storage: 500 plus 200 announces 500 and 700. Gameplay wins go out on an event of their
// own.
void GlobalsAccessor::AddCashWithEvent(double amount, CashEarnedType type) {
  if (type != CashEarnedType::None) FirebaseEventCreator::LogCashEarnedEvent(amount, type);
  const double oldCash = Cash();
  SetCash(oldCash + amount);
  const double newCash = Cash();
  if (type == CashEarnedType::IAPs) StampData::AddStamp(amount, false);

  if (type == CashEarnedType::Gameplay) {
    OnUpdateAvailableCreditAmountTextWin.Invoke(oldCash, newCash);
    if (BaseGame::simulatorEnabled) BaseGame::simulatorWins += amount;
  } else {
    OnUpdateAvailableCreditAmountText.Invoke(oldCash, newCash);
  }
}

// Pass the amount as a positive number, since it is subtracted here. The same amount is also
// credited to the bucket.
void GlobalsAccessor::RemoveCashWithEvent(double amount, CashSpendType type) {
  if (type != CashSpendType::None) FirebaseEventCreator::LogCashSpendEvent(amount, type);
  const double oldCash = Cash();
  SetCash(oldCash - amount);
  BucketHandler::AddCoins(amount);
  OnUpdateAvailableCreditAmountText.Invoke(oldCash, Cash());
}
