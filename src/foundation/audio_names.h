/*
 * Gives the sound items constants to be played by, as CoinBalance does for its button and
 * CoinsExplosionTarget for its coins, so that a mistyped name fails to compile instead of reaching
 * the player as an unknown string. The views point at string literals, so they stay valid for the
 * whole run and nobody owns them.
 */
#pragma once

#include <string_view>

/// The sound items of assets/audio, for `Audio::Play`.
namespace AudioNames {

// Here the constant and the item differ in name: the item is "button".
inline constexpr std::string_view ButtonTap = "button";
inline constexpr std::string_view number_hit = "number_hit";
inline constexpr std::string_view number_miss = "number_miss";
inline constexpr std::string_view number_special = "number_special";
inline constexpr std::string_view win_loop = "win_loop";
inline constexpr std::string_view win_loop_end = "win_loop_end";
inline constexpr std::string_view bonus_start = "bonus_start";
inline constexpr std::string_view egg = "egg";
inline constexpr std::string_view fire = "fire";
inline constexpr std::string_view scarab = "scarab";
inline constexpr std::string_view bonus_game_start = "bonus_game_start";
inline constexpr std::string_view bonus_game_end = "bonus_game_end";
inline constexpr std::string_view auto_end = "auto_end";
inline constexpr std::string_view coinExplosion = "coinExplosion";
inline constexpr std::string_view coinsBag = "coinsBag";
inline constexpr std::string_view coinsGift = "coinsGift";
inline constexpr std::string_view coinsSafe = "coinsSafe";
inline constexpr std::string_view coinsSuitcase = "coinsSuitcase";
inline constexpr std::string_view coin_hit = "coin_hit";
// Shares its item with bonus_start, so replacing that sound changes both uses, while giving this
// one its own sound takes only a new value here.
inline constexpr std::string_view get_coins = "bonus_start";
// Likewise shares the item of number_special.
inline constexpr std::string_view special_offer = "number_special";
inline constexpr std::string_view tickets_purchased = "tickets_purchased";
inline constexpr std::string_view live_countdown = "live_countdown";
inline constexpr std::string_view ticket_flap = "ticket_flap";
inline constexpr std::string_view ticket_flap_multi = "ticket_flap_multi";
inline constexpr std::string_view number_hit_live = "number_hit_live";
inline constexpr std::string_view number_miss_live = "number_miss_live";
inline constexpr std::string_view count_loop = "count_loop";
inline constexpr std::string_view count_end = "count_end";
inline constexpr std::string_view ambient01 = "ambient01";
inline constexpr std::string_view live_music = "live_music";
inline constexpr std::string_view win7 = "win7";
inline constexpr std::string_view shockBolt = "shockBolt";
inline constexpr std::string_view wheelAnimationFinished = "wheelAnimationFinished";

}  // namespace AudioNames
