/*
 * Maps each game mode to its pictures, accent colour and tagline. The table is indexed by the
 * mode's numeric value, and picture paths are derived from one short name.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "keno/game_mode_type.h"
#include "platform/color.h"

/// How a mode presents itself.
struct ModeLook {
  // A view, not a copy: the text must outlive the look, as the literals in the table do.
  std::string_view art;  ///< The mode's name among the pictures.
  Color accent;
  std::string_view tagline;  ///< One line on what is special about it.

  std::string Backdrop() const { return "backdrops/" + std::string(art); }
  std::string Card() const { return "modes/" + std::string(art) + "_card"; }
  std::string Emblem() const { return "modes/" + std::string(art) + "_emblem"; }
  std::string Logo() const { return "modes/" + std::string(art) + "_logo"; }
};

// Rows must stand in the order of GameModeType's values. A missing row at the end would compile
// and leave an empty look.
inline constexpr std::array<ModeLook, kGameModeNames.size()> kModeLooks{{
    {"classic", Color::Hex(0x00f3ff), "Mark your spots, catch the balls"},
    {"vidirir", Color::Hex(0x8aff3d), "Hatch eggs for up to 10x"},
    {"dizovezuz", Color::Hex(0xffb12e), "12 free games at 2x"},
    {"triple_trouble", Color::Hex(0xff2d6d), "3 devils, 3 free games at 3x"},
    {"live", Color::Hex(0xff2bd0), "A shared draw every 3 minutes"},
    {"power", Color::Hex(0xb070ff), "Catch the last ball for 4x"},
    {"fire_power", Color::Hex(0xff7a14), "Catch the first ball for 4x"},
    {"dizovezuz_max", Color::Hex(0x4d86ff), "12 free games at up to 5x"},
}};

// There is no range check. The value 2 picks the third row, whose card is "modes/dizovezuz_card".
constexpr const ModeLook& LookOf(GameModeType mode) { return kModeLooks[static_cast<std::size_t>(mode)]; }
