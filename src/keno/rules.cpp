/*
 * Builds the text that explains each mode from a table of headlines and paragraphs, indexed by the
 * mode's enum value. A filled variant name marks a mode whose paragraphs list only its differences
 * from Classic, and it decides both which row TextOf uses and whether an introduction is added.
 * The table's views point at string literals, so the headline handed out stays valid for the whole
 * run.
 */
#include "keno/rules.h"

#include <array>

#include <fmt/format.h>

namespace {

// One mode's texts. The numbers in them are plain prose and follow no constant: "quadrupled", for
// instance, has to be kept in agreement with kPowerMultiplier in the power ball game.
struct ModeRules {
  std::string_view headline;
  std::string_view variantName;  // empty unless the paragraphs only list the differences from Classic
  std::string_view paragraphs;
};

// Shared by the Classic and Live Keno rows, so an edit here changes both.
constexpr std::string_view kClassic =
    "Pick your numbers between 1 and 80, and the game draws 20 numbers at random. What you win depends on "
    "how many numbers you picked and how many of them were drawn. The paytable shows every payout.\n\n"
    "In Keno Classic you pick at least 2 and at most 10 numbers. Tap or swipe the board to mark them, or let "
    "Quick Pick choose for you.\n\n"
    "Matching all 20 numbers of a draw is nearly impossible, at theoretical odds of 1 in "
    "3,535,316,142,212,174,336. Jackpots usually go to a ticket of 9 or 10 numbers on which every number is "
    "hit, and most people play 3 to 9 numbers.\n\n"
    "The choice is yours: aim for higher payouts with a lower chance of winning, or for lower payouts with a "
    "higher chance.\n\n"
    "Keno comes in many variations, with special balls, multipliers and free games. You will find several of "
    "them in this app.";

/// In the order of `GameModeType`.
constexpr std::array<ModeRules, kGameModeNames.size()> kRules = {{
    {"KENO CLASSIC", "", kClassic},
    {"ZORUDAZUZEZ IVID", "Zorudazuzez Ivid",
     "The game picks three random numbers, before the draw, out of those you have NOT selected. These three "
     "numbers appear on the board as dinosaur eggs.\n\n"
     "If the 20 numbers drawn match the dinosaur eggs selection, the game awards multipliers to you as "
     "follows:\n"
     "one match -> 1x (same as base win)\n"
     "two matches -> 4x\n"
     "three matches -> 10x\n\n"
     "Your total win will be the product of the win according to the paytable and the multiplier."},
    {"DIDOZ ORAVIVIDE ZAVI", "Didoz Oravivide Zavi",
     "When 20 numbers are drawn, if the last ball drawn contributes to your win, you will earn 12 free "
     "games. Within these free games, all wins are doubled. However, free games are not capable of earning "
     "additional free games."},
    {"3D EVIRUZE RIRE", "3D Eviruze Rire",
     "When 20 numbers are drawn, you will get zero to three devils. If you get three devils, you will win "
     "three credits, plus three free games, which will have a 3x multiple. If you get three devils in a free "
     "game, you will win an extra nine credits."},
    {"LIVE KENO", "", kClassic},
    {"VOREDU RIZA", "Voredu Riza", "If you catch the 20th ball drawn, then any winnings are quadrupled."},
    {"DEZAZ EDODED ARAV", "Dezaz Edoded Arav",
     "If you catch the 1st ball drawn, then any winnings are quadrupled."},
    {"DIDOZ ORAVIVIDE ZAVI MAX", "Didoz Oravivide Zavi Max",
     "When 20 numbers are drawn, if the last ball drawn contributes to your win, you will earn 12 free "
     "games. Within these free games, all wins have a random multiplier of 3x to 5x. \n\n"
     "This game is identical to Didoz Oravivide Zavi, except in that game the multiplier is always 2x. In "
     "this “Max” version, since the multiplier is 3x to 5x, the pay table is different."},
}};

// The enum value is the row number, so a mode that is added or moved needs its row at the same
// place. The array's size comes from the mode names: a row missing at the end would compile and
// give empty texts, while a value past the end makes `at` throw.
const ModeRules& RulesOf(GameModeType mode) { return kRules.at(static_cast<std::size_t>(mode)); }

}  // namespace

std::string_view Rules::Headline(GameModeType mode) { return RulesOf(mode).headline; }

bool Rules::IsVariant(GameModeType mode) { return !RulesOf(mode).variantName.empty(); }

std::string Rules::TextOf(GameModeType mode) {
  // Modes that are no variants take the Classic row, headline included, so Live Keno's text is
  // headed "KENO CLASSIC" although Headline returns "LIVE KENO" for it.
  const ModeRules& rules = RulesOf(IsVariant(mode) ? mode : GameModeType::Classic);
  std::string text = fmt::format("<size=140%>{}</size>\n", rules.headline);
  if (IsVariant(mode)) {
    // For Voredu Riza this gives the sentence "The rules for Voredu Riza are identical to that of
    // Keno Classic, except:", a blank line, and then the paragraph on the 20th ball.
    text +=
        fmt::format("The rules for {} are identical to that of Keno Classic, except:\n\n", rules.variantName);
  }
  // The paragraphs are appended without passing through fmt, so braces in them would need no
  // escaping.
  return text.append(rules.paragraphs);
}
