/*
 * Keeps one play count per game mode in a single comma-separated player preference. Recording
 * plays reads the whole list, changes one entry and writes the whole list back. A count's place in
 * the text is the mode's enum value, so reordering the enum would hand stored counts to other
 * modes.
 */
#include "lobby/favorite_game_mode_parser.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "foundation/player_pref_keys.h"
#include "foundation/qb_player_prefs.h"
#include "foundation/qb_serialize.h"
#include "foundation/string_extension.h"

using Quillbrook::Utils::QBPlayerPrefs;

FavoriteGameModeParser::Counts FavoriteGameModeParser::ModesPlayedList() {
  const std::vector<std::string> pieces = QBSerialize::DeserializeToFields(
      QBPlayerPrefs::GetString(PlayerPrefKeys::GAMEMODES_PLAYED_LIST, ""), ',');
  Counts counts{};
  for (std::size_t i = 0; i < std::min(pieces.size(), counts.size()); ++i) {
    if (StringExtension::IsInt(pieces[i])) counts[i] = std::max(StringExtension::Int(pieces[i]), 0);
  }
  return counts;
}

void FavoriteGameModeParser::SetModesPlayedList(const Counts& counts) {
  QBPlayerPrefs::SetString(PlayerPrefKeys::GAMEMODES_PLAYED_LIST, fmt::to_string(fmt::join(counts, ",")));
}

void FavoriteGameModeParser::ModePlayed(GameModeType mode, int timesPlayed) {
  Counts counts = ModesPlayedList();
  int& count = counts.at(static_cast<std::size_t>(mode));
  // Capping the addend at the room that is left keeps the sum from overflowing: with 2147483640
  // stored and 10 more plays, only 7 are added.
  count += std::min(timesPlayed, std::numeric_limits<int>::max() - count);
  SetModesPlayedList(counts);
}

std::pair<GameModeType, int> FavoriteGameModeParser::FavoriteModeTuple() {
  const Counts counts = ModesPlayedList();
  const auto largest = std::ranges::max_element(counts);
  return {static_cast<GameModeType>(largest - counts.begin()), *largest};
}
