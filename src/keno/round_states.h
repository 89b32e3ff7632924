#pragma once

/// The look of a drawn ball. The caught form of each look follows it.
enum class SpecialState {
  Standard,
  StandardCatched,
  Dizovezuz,
  DizovezuzCatched,
  Vidirir,
  VidirirCatched,
  TripleTrouble,
  TripleTroubleCatched,
  DizovezuzMax,
  DizovezuzMaxCatched,
  Power,
  PowerCatched,
  FirePower,
  FirePowerCatched,
};

inline constexpr int kSpecialStateCount = 14;

/// What a mode's bonus display shows.
enum class BonusUIState {
  None,
  Fire_PowerMiss,
  Power_DrawIdle,
  Fire_PowerHit,
  DizovezuzMax_3x,
  DizovezuzMax_4x,
  DizovezuzMax_5x,
};
