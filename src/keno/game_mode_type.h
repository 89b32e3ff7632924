#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

/// The numbers are stored with the play counts, and the names go to analytics.
enum class GameModeType {
  Classic = 0,
  Vidirir = 1,
  Dizovezuz = 2,
  TripleTrouble = 3,
  LiveKeno = 4,
  Power = 5,
  FirePower = 6,
  DizovezuzMax = 7,
};

inline constexpr std::array<std::string_view, 8> kGameModeNames = {
    "Classic", "Vidirir", "Dizovezuz", "TripleTrouble", "LiveKeno", "Power", "FirePower", "DizovezuzMax"};

/// The seven modes that are played alone, in the scene "Gamescene".
inline constexpr std::array<GameModeType, 7> kVideoKenoModes = {
    GameModeType::Classic, GameModeType::Vidirir,   GameModeType::Dizovezuz,   GameModeType::TripleTrouble,
    GameModeType::Power,   GameModeType::FirePower, GameModeType::DizovezuzMax};

constexpr std::string_view ToString(GameModeType mode) {
  return kGameModeNames[static_cast<std::size_t>(mode)];
}

constexpr std::optional<GameModeType> GameModeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kGameModeNames.size(); ++i) {
    if (kGameModeNames[i] == name) return static_cast<GameModeType>(i);
  }
  return std::nullopt;
}

constexpr bool HasFreeGames(GameModeType mode) {
  return mode == GameModeType::Dizovezuz || mode == GameModeType::TripleTrouble ||
         mode == GameModeType::DizovezuzMax;
}
