/*
 * Checks the player's stored state against real settings, audio and events: values go in through
 * the State setters or straight into the store, and come back through the getters, the raw entries
 * or the serialized save. Most tests use a fixture that is ready when the body starts. The
 * PlayerStateAtStart ones call Boot() themselves, so that they can stage plain values or an
 * earlier session. The helpers below plant damaged entries, rewrite the properties and compute
 * reference ciphertext outside the game's own code.
 */
#include <cstdio>
#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/coins_explosion_target.h"
#include "foundation/foundation_test.h"
#include "foundation/local_save_serializer.h"
#include "foundation/qb_player_prefs.h"
#include "platform/audio.h"
#include "platform/config.h"
#include "platform/settings.h"

namespace {

using Quillbrook::Utils::QBPlayerPrefs;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using State = GlobalsAccessor;

using PlayerState = FoundationTest;
using PlayerStateAtStart = GameTest;

// The numbers are deliberately out of order (5, 80, 12), so a reader that sorted them would fail
// the round trip.
const std::vector<LiveKenoTicketData> kTickets{{77, 0, {5, 80, 12}, 25}, {77, 1, {1, 2}, 2'000'000'000}};

// Gives a reference for EncryptAES that shares none of its code. The text is pasted between single
// quotes in a shell command, so it must hold no single quote, and output beyond 256 bytes would be
// cut off. With -A the Base64 comes without line breaks, as the store compares it.
std::string EncryptWithOpenSsl(std::string_view text) {
  const std::string key = Config::Get("storeKey");
  const std::string command =
      fmt::format("printf %s '{}' | openssl enc -aes-256-ecb -a -A -K {:02x}", text, fmt::join(key, ""));
  const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
  std::string result(256, '\0');
  result.resize(std::fread(result.data(), 1, result.size(), output.get()));
  return result;
}

// Encrypts only the name of the entry. The value is stored exactly as given, so callers can plant
// text that does not decrypt, or encrypt it themselves first.
void Damage(std::string_view key, std::string stored) {
  Settings::SetString(QBPlayerPrefs::EncryptAES(key), std::move(stored));
}

void RewriteAll() {
  for (const auto& property : State::Properties()) property.rewrite();
}

TEST_F(PlayerState, EntriesAreWhatOpenSslWrites) {
  State::SetCash(1e15);
  // The key is exactly 16 bytes, one AES block, so padding adds a whole second block. The value is
  // 28 bytes in UTF-8 because ë takes two, and it fills two blocks as well.
  QBPlayerPrefs::SetString("SIXTEEN_BYTE_KEY", "Zoë and more than one block");
  QBPlayerPrefs::SetString("EMPTY", "");

  EXPECT_EQ(Settings::GetString(EncryptWithOpenSsl("CASH")), EncryptWithOpenSsl("1E+15"));
  EXPECT_EQ(Settings::GetString(EncryptWithOpenSsl("SIXTEEN_BYTE_KEY")),
            EncryptWithOpenSsl("Zoë and more than one block"));
  EXPECT_FALSE(Settings::HasKey("CASH"));
  EXPECT_EQ(QBPlayerPrefs::GetString("SIXTEEN_BYTE_KEY"), "Zoë and more than one block");
  // A stored empty string counts as present, so the default is not used.
  EXPECT_EQ(QBPlayerPrefs::GetString("EMPTY", "default"), "");
}

TEST_F(PlayerState, AnEntryThatDoesNotDecryptIsReplacedByTheDefault) {
  // The first two entries already fail as Base64 and log nothing. The last two are well-formed
  // Base64 that fails to decrypt, which costs one log line each.
  const struct {
    const char* stored;
    std::size_t logLines;
  } cases[] = {
      {"not Base64!", 0}, {"A===", 0}, {"AAAAAAAAAAAAAAAAAAAAAAAAAAA=", 1}, {"AAAAAAAAAAAAAAAAAAAAAA==", 1}};
  for (const auto& [stored, logLines] : cases) {
    Damage("KEY", stored);
    EXPECT_EQ(QBPlayerPrefs::GetInt("KEY", -7), -7) << stored;
    EXPECT_EQ(Get("KEY"), "-7") << stored;
    EXPECT_EQ(TakeLog().size(), logLines) << stored;
  }

  // Text that decrypts but is no integer is treated differently: the read gives the default, yet
  // the entry keeps its "12x".
  Set("KEY", "12x");
  EXPECT_EQ(QBPlayerPrefs::GetInt("KEY", 3), 3);
  EXPECT_EQ(Get("KEY"), "12x");
}

TEST_F(PlayerState, NoDamagedValueBreaksAReadOrTheSave) {
  Log::SetPrintThreshold(LogType::Exception);
  // Among these are a number too large for a double (1e999), one too large for a 32-bit int, a
  // date with month 13, bytes that are not UTF-8, and nesting deep enough to strain a recursive
  // JSON parser.
  const std::string texts[] = {"",
                               "x",
                               "NaN",
                               "-Infinity",
                               "1e999",
                               "99999999999",
                               "1,,2",
                               "[1]",
                               "{}",
                               "[{\"numbers\":7}]",
                               "13/45/0000 99:99:99",
                               "\xff\xfe\"\\",
                               std::string(5000, '[')};
  for (const std::string& text : texts) {
    for (const bool encrypted : {true, false}) {
      for (const PlayerPrefKey& key : PlayerPrefKeys::All().subspan(1)) {
        // The encrypted pass gives entries that decrypt to the bad text; the other gives entries
        // whose stored form is itself bad.
        Damage(key, encrypted ? QBPlayerPrefs::EncryptAES(text) : text);
      }
      EXPECT_TRUE(
          nlohmann::json::accept(LocalSaveSerializer::ToJson(LocalSaveSerializer::SerializeLocalSave())));
      EXPECT_THAT(State::SavedPlayerPicks(), IsEmpty()) << text;
      EXPECT_THAT(State::RecentLiveKenoTickets(), IsEmpty()) << text;
      // One NaN or infinity among the three makes the whole sum non-finite, so a single check
      // covers them.
      EXPECT_TRUE(std::isfinite(State::Cash() + State::BiggestWin() + State::SoundVolume())) << text;
      EXPECT_NO_THROW(RewriteAll()) << text;
    }
  }
}

TEST_F(PlayerState, ADamagedEncryptionFlagCostsNoCoins) {
  State::SetCash(500);
  Damage(PlayerPrefKeys::USING_ENCRYPTION, "damaged");
  RewriteAll();
  EXPECT_EQ(State::Cash(), 500);
}

TEST_F(PlayerState, AnUnreadableBalanceIsResetOnce) {
  Set("CASH", "NaN");
  // The first read resets the balance, so the second finds a good value and adds no further log
  // line.
  EXPECT_EQ(State::Cash() + State::Cash(), 0);
  EXPECT_THAT(TakeLog(), ElementsAre("Cash incorrectly saved. Current playerpref: NaN Resetting."));
}

TEST_F(PlayerState, SettersHaveTheirSideEffects) {
  State::SetSoundOn(false);
  State::SetMusicVolume(0.3f);
  EXPECT_EQ(Audio::CategoryVolume("Sound"), 0);
  EXPECT_EQ(Audio::CategoryVolume("Music"), 0.3f);
  EXPECT_TRUE(State::AmbientOn());

  State::SetWillShowReviewPrompt(false);
  State::SetGamesPlayed(999);
  EXPECT_FALSE(State::WillShowReviewPrompt());
  State::SetGamesPlayed(1000);
  EXPECT_TRUE(State::WillShowReviewPrompt());
  // Two calls of SetGamesPlayed count as two games, whatever numbers they were given.
  EXPECT_EQ(State::GamesSinceLastAd(), 2);
}

TEST_F(PlayerState, CoinChangesAreAnnouncedInOrder) {
  State::SetCash(50);
  std::vector<std::string> heard;
  // All listeners append to one list, which shows the order across different events and not just
  // within each.
  const auto hear = [&](EventDoubleDouble& event, const char* name) {
    event.AddListener(this, [&heard, name](double from, double to) {
      heard.push_back(fmt::format("{} {} {}", name, from, to));
    });
  };
  hear(State::_CashOldNew, "balance");
  hear(State::OnUpdateAvailableCreditAmountText, "credits");
  hear(State::OnUpdateAvailableCreditAmountTextWin, "win");
  State::_CashChanged.AddListener(this, [&] { heard.emplace_back("changed"); });

  State::AddCashWithEvent(100, CashEarnedType::DailyBonus);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("balance 50 150", "changed", "credits 50 150"));
  State::AddCashWithEvent(5, CashEarnedType::Gameplay);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("balance 150 155", "changed", "win 150 155"));

  // After PrepareForGotCoinTicking the credits text is told at once, but the balance event is held
  // back. Each first coin hit then releases one held change, oldest first: 155 to 165, then 165 to
  // 175.
  for (int reward = 0; reward < 2; ++reward) {
    State::PrepareForGotCoinTicking();
    State::AddCashWithEvent(10, CashEarnedType::Ads);
  }
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("credits 155 165", "credits 165 175"));
  CoinsExplosionTarget::OnFirstCoinHit.Invoke();
  CoinsExplosionTarget::OnFirstCoinHit.Invoke();
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("balance 155 165", "balance 165 175"));

  State::RemoveCashWithEvent(75, CashSpendType::Gameplay);
  EXPECT_THAT(heard, ElementsAre("balance 175 100", "changed", "credits 175 100"));
}

TEST_F(PlayerState, TheSaveHoldsEverySyncedKeyByKind) {
  // The quote and the backslash need escaping in JSON; parsing the save further down must give
  // them back unchanged.
  State::SetUserContinentCode(R"(E"U\)");
  State::SetRecentLiveKenoTickets({kTickets[0]});
  const SaveMap save = LocalSaveSerializer::SerializeLocalSave();

  ASSERT_EQ(save.size(), 62u);
  EXPECT_THAT(save[0], Pair("LAST_TIME_UPLOADED", ""));
  EXPECT_THAT(save[23], Pair("SOUND_ON", "0"));
  EXPECT_THAT(save[25], Pair("USING_ENCRYPTION", "1"));
  const std::string json = LocalSaveSerializer::ToJson(save);
  // The ticket list is a JSON text stored as a string inside the JSON save, hence its escaped
  // quotes.
  EXPECT_THAT(
      json,
      testing::EndsWith(
          R"("FIRST_FREE_GIFT_CLAIMED":"0","RECENT_LIVE_KENO_TICKETS":"[{\"drawNumber\":77,)"
          R"(\"ticketIndex\":0,\"numbers\":[5,80,12],\"betAmount\":25.0,\"GetTicketID\":\"-77-0\"}]"})"));
  EXPECT_EQ(nlohmann::json::parse(json)["USER_CONTINENT_CODE"], R"(E"U\)");

  SaveMap later;
  LocalSaveSerializer::SerializeLocalSaveAsync([&](const SaveMap& map) { later = map; });
  // The asynchronous save reports on the 62nd frame, as many frames as it has entries, and nothing
  // before that.
  RunFrames(61);
  EXPECT_THAT(later, IsEmpty());
  RunFrames(1);
  EXPECT_EQ(later, save);
}

TEST_F(PlayerStateAtStart, TheRewriteMovesPlainValuesIntoTheEncryptedStore) {
  Boot();
  Settings::SetString("CASH", "2.5");
  Settings::SetInt("GAME_SPEED", 3);
  Settings::SetInt("HAPTICS_ON", 2);
  Settings::SetFloat("SOUND_ON", 0.5f);
  RewriteAll();
  State::SetUsingEncryption(true);
  // Written under the plain name after encryption is on. The getter must still give 3, which
  // proves that it reads the encrypted entry.
  Settings::SetInt("GAME_SPEED", 2);

  EXPECT_EQ(State::Cash(), 2.5);
  EXPECT_EQ(State::GameSpeed(), 3);
  // The stored 2 does not count as on.
  EXPECT_FALSE(State::HapticFeedbackOn());
  // Keys that were never set also get an entry from the rewrite, holding their default.
  EXPECT_EQ(Get("NEW_PLAYER_COUNTER"), "-1");
  EXPECT_EQ(Get("LAST_LOGIN_REWARD_CLAIMED"), "01/01/0001 00:00:00");
}

TEST_F(PlayerStateAtStart, SurvivesACrashOfTheProcess) {
  const DateTime claimed(2024, 3, 7, 18, 5, 9);
  EarlierSession(
      [&] {
        Boot();
        State::SetUsingEncryption(true);
        State::AddCashWithEvent(1234567.5, CashEarnedType::None);
        State::SetSavedPlayerPicks({3, 17, 42});
        State::SetLastFreeCoinClaimTimestamp(claimed);
        State::SetRecentLiveKenoTickets(kTickets);
        RunFrames();
      },
      Ending::Crash);

  Boot();
  EXPECT_EQ(State::Cash(), 1234567.5);
  EXPECT_THAT(State::SavedPlayerPicks(), ElementsAre(3, 17, 42));
  EXPECT_EQ(State::LastFreeCoinClaimTimestamp(), claimed);
  EXPECT_EQ(State::RecentLiveKenoTickets(), kTickets);
  EXPECT_EQ(Get("SAVED_PLAYER_PICKS"), "3,17,42");
  // The month comes first and the hours run to 24: 7 March at 18:05:09 is stored as 03/07/2024
  // 18:05:09.
  EXPECT_EQ(Get("LAST_FREE_COIN_CLAIM_TIMESTAMP"), "03/07/2024 18:05:09");
}

}  // namespace
