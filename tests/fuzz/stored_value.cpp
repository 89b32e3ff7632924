// What the game reads back from its store, which a player may have edited: the input stands in the
// encrypted store both as the stored (Base64) text and as the text that it decrypts to, under keys that hold
// numbers, value lists, dates and JSON records. It is also read as a cloud save and as value lists.

#include "backend/playfab_dictionary_serializer.h"
#include "foundation/globals_accessor.h"
#include "foundation/large_number_converter.h"
#include "foundation/number_converter.h"
#include "foundation/player_pref_keys.h"
#include "foundation/qb_player_prefs.h"
#include "foundation/qb_serialize.h"
#include "platform/settings.h"
#include "simulated_device.h"

namespace {

using Quillbrook::Utils::QBPlayerPrefs;
namespace Keys = PlayerPrefKeys;

/// Every getter's reading of the keys, whatever they hold; each must come back with a value.
void ReadAll() {
  const double cash = GlobalsAccessor::Cash();
  static_cast<void>(NumberConverter::FromCentValueToString(cash));
  static_cast<void>(NumberConverter::ShowTotalCurrency(cash, true));
  static_cast<void>(NumberConverter::NumberToCoinString(cash));
  static_cast<void>(LargeNumberConverter::GetValueAndName(GlobalsAccessor::BiggestWin()));
  static_cast<void>(GlobalsAccessor::CurrBetValueIndex());
  static_cast<void>(GlobalsAccessor::SoundVolume());
  static_cast<void>(GlobalsAccessor::SavedPlayerPicks());
  static_cast<void>(GlobalsAccessor::RecentLiveKenoTickets());
  static_cast<void>(GlobalsAccessor::LastLoginRewardClaimed().ToString());
}

void StoreAsEveryKey(const std::string& stored) {
  for (const std::string_view key :
       {Keys::CASH, Keys::BIGGEST_WIN, Keys::CURR_BET_VALUE_INDEX, Keys::SOUND_ON, Keys::SAVED_PLAYER_PICKS,
        Keys::RECENT_LIVE_KENO_TICKETS, Keys::LAST_LOGIN_REWARD_CLAIMED}) {
    Settings::SetString(QBPlayerPrefs::EncryptAES(key), stored);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ProvideSimulatedDevice();
  const std::string text(reinterpret_cast<const char*>(data), size);
  GlobalsAccessor::SetUsingEncryption(true);

  StoreAsEveryKey(text);
  ReadAll();
  StoreAsEveryKey(QBPlayerPrefs::EncryptAES(text));
  ReadAll();

  static_cast<void>(QBSerialize::DeserializeListField<int>(text));
  static_cast<void>(QBSerialize::DeserializeListField<float>(text));
  static_cast<void>(QBSerialize::DeserializeListField<double>(text));
  static_cast<void>(QBSerialize::DeserializeListField<std::string>(text));
  if (const auto save = PlayfabDictionarySerializer::DeserializeJson(text))
    static_cast<void>(PlayfabDictionarySerializer::SerializeJson(*save));
  return 0;
}
