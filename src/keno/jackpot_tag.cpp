/*
 * Maps a jackpot type, counted from 1, to its name; at() throws otherwise.
 */
#include "keno/jackpot_tag.h"

#include <array>

std::string JackpotTag(protocol::JackpotType type) {
  constexpr std::array kNames = {"MINOR", "MAJOR", "GRAND"};
  return kNames.at(static_cast<int>(type) - 1);  // TODO(wire): JackpotHandler::AddJackpotStyle(name, type)
}
