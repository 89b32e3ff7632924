/*
 * Holds the modes' pay grids and builds the table objects around them. There are two ways to a
 * table: PaytableOf serves a static set that belongs to no scene, and AddAllPaytables puts a new
 * set on a scene object. Both take their order from AllPaytables, so a mode added there must stand
 * at the position of its number in GameModeType.
 */
#include "keno/mode_paytables.h"

#include <algorithm>
#include <tuple>

#include "platform/scene_object.h"
#include "platform/text.h"
#include "protocol/live_keno_rules.h"

namespace {

// A row for each pick count from 0, and in it a column for each catch count from 0.

constexpr StandardPaytable::Grid kVidirir = {{
    {},
    {},
    {0, 1, 3},
    {0, 0, 2, 23},
    {0, 0, 1, 5, 60},
    {0, 0, 1, 2, 4, 200},
    {0, 0, 0, 2, 5, 46, 750},
    {0, 0, 0, 1, 3, 12, 225, 2000},
    {0, 0, 0, 1, 2, 4, 46, 450, 2000},
    {0, 0, 0, 0, 1, 5, 35, 225, 1500, 2000},
    {0, 0, 0, 0, 1, 4, 9, 80, 400, 1500, 2000},
}};

// The first three rows are empty, in step with KenoDizovezuz::kMinPicks. Five picks with four
// catches read row 5, column 4, which is 21.
constexpr StandardPaytable::Grid kDizovezuz = {{
    {},
    {},
    {},
    {0, 0, 3, 16},
    {0, 0, 1, 5, 31},
    {0, 0, 0, 3, 21, 220},
    {0, 0, 0, 2, 5, 30, 375},
    {0, 0, 0, 1, 3, 6, 80, 500},
    {0, 0, 0, 0, 3, 10, 50, 180, 1000},
    {0, 0, 0, 0, 2, 5, 10, 65, 200, 1000},
    {0, 0, 0, 0, 1, 3, 5, 25, 100, 1000, 2000},
}};

// Has cells with halves, such as 0.5 for two catches on four picks, so the values must not be cut
// to whole numbers.
constexpr StandardPaytable::Grid kDizovezuzMax = {{
    {},
    {},
    {},
    {0, 0, 2, 19},
    {0, 0, 0.5, 3, 54.5},
    {0, 0, 0, 2, 19, 240},
    {0, 0, 0, 1, 3.5, 44, 450},
    {0, 0, 0, 0.5, 2, 5, 107.5, 750},
    {0, 0, 0, 0, 2, 5, 61.5, 400, 1000},
    {0, 0, 0, 0, 1.5, 3, 5, 77.5, 750, 1000},
    {0, 0, 0, 0, 0.5, 1.5, 4, 37, 250, 750, 1000},
}};

// From six picks up, catching nothing pays too. Six picks read 1 for no catch, 0 for one to three
// and 4 for four.
constexpr StandardPaytable::Grid kTripleTrouble = {{
    {},
    {},
    {0, 0, 12},
    {0, 0, 1, 42},
    {0, 0, 1, 5, 96},
    {0, 0, 0, 1, 10, 805},
    {1, 0, 0, 0, 4, 76, 1600},
    {1, 0, 0, 0, 1, 22, 405, 2500},
    {1, 0, 0, 0, 1, 8, 58, 1600, 2500},
    {1, 0, 0, 0, 1, 3, 40, 255, 2000, 2500},
    {1, 0, 0, 0, 0, 2, 24, 110, 800, 2000, 2500},
}};

// Nine of nine and ten of ten both read 1000 here, where kFirePower has 4800 and 6000.
constexpr StandardPaytable::Grid kPower = {{
    {},
    {},
    {0, 0, 11},
    {0, 0, 2, 26},
    {0, 0, 1, 5, 60},
    {0, 0, 1, 2, 11, 75},
    {0, 0, 0, 2, 7, 30, 125},
    {0, 0, 0, 1, 4, 12, 75, 200},
    {0, 0, 0, 1, 2, 6, 17, 120, 500},
    {0, 0, 0, 0, 2, 5, 14, 55, 200, 1000},
    {0, 0, 0, 0, 1, 4, 8, 24, 100, 500, 1000},
}};

// Two of two reads 12.275, so rounding the cells would change what is paid.
constexpr StandardPaytable::Grid kFirePower = {{
    {},
    {},
    {0, 0, 12.275},
    {0, 0, 2, 29.775},
    {0, 0, 1, 4, 88.3},
    {0, 0, 0, 2, 12, 429},
    {0, 0, 0, 1, 7, 60, 519},
    {0, 0, 0, 1, 3, 12, 153, 1230},
    {0, 0, 0, 0, 2, 7, 55, 605, 3000},
    {0, 0, 0, 0, 1, 4, 16, 230, 1230, 4800},
    {0, 0, 0, 0, 1, 3, 8, 50, 307, 1500, 6000},
}};

/// By eggs drawn.
constexpr std::array<double, 4> kEggHitMultiplier = {1, 1, 4, 10};

/// In the order of `GameModeType`.
using AllPaytables = std::tuple<PaytableClassic, PaytableVidirir, PaytableDizovezuz, PaytableTripleTrouble,
                                PaytableLiveKeno, PaytablePower, PaytableFirePower, PaytableDizovezuzMax>;

// The second argument is an empty tag: it lets the compiler deduce the table types without
// building a tuple of tables.
template <class... Tables>
std::vector<StandardPaytable*> AddEach(SceneObject& object, std::type_identity<std::tuple<Tables...>>) {
  // A braced list is evaluated from left to right, so the tables are added and returned in the
  // tuple's order.
  return {&object.Add<Tables>()...};
}

}  // namespace

// Classic and Live Keno share the protocol's grid, so a change to it alters both.
PaytableClassic::PaytableClassic() : StandardPaytable(GameModeType::Classic, protocol::kLiveKenoPaytable) {}
PaytableLiveKeno::PaytableLiveKeno()
    : StandardPaytable(GameModeType::LiveKeno, protocol::kLiveKenoPaytable) {}
PaytableVidirir::PaytableVidirir() : StandardPaytable(GameModeType::Vidirir, kVidirir) {}
PaytableDizovezuz::PaytableDizovezuz() : StandardPaytable(GameModeType::Dizovezuz, kDizovezuz) {}
PaytableDizovezuzMax::PaytableDizovezuzMax() : StandardPaytable(GameModeType::DizovezuzMax, kDizovezuzMax) {}
PaytableTripleTrouble::PaytableTripleTrouble()
    : StandardPaytable(GameModeType::TripleTrouble, kTripleTrouble) {}
PaytablePower::PaytablePower() : PowerBallPaytable(GameModeType::Power, kPower) {}
PaytableFirePower::PaytableFirePower() : PowerBallPaytable(GameModeType::FirePower, kFirePower) {}

double PaytableVidirir::GetSpecialWinMultiplier(int matches) const {
  // Counts outside the table are clamped: -1 reads 1, 2 reads 4 and 5 reads 10.
  return kEggHitMultiplier[std::clamp<int>(matches, 0, kEggHitMultiplier.size() - 1)];
}

// A state other than the three tested here leaves every look and number hidden.
void PowerBallPaytable::ToggleBonusUI(BonusUIState state, int number) {
  const bool hit = state == BonusUIState::Fire_PowerHit;
  const bool missed = state == BonusUIState::Fire_PowerMiss;
  const bool awaited = state == BonusUIState::Power_DrawIdle;
  // All off first, so that a look that comes twice in a row enters twice.
  for (SceneObject* look : {bonusUISpecial, bonusUISpecialSmall, bonusUISpecialSpark}) look->SetActive(false);
  bonusUISpecial->SetActive(hit);
  bonusUISpecialSmall->SetActive(missed || awaited);
  bonusUISpecialSpark->SetActive(awaited);
  // The text is set in every state but shown only after a hit or a miss, so the 0 that KenoPower
  // sends with Power_DrawIdle is not seen.
  for (Text* text : bonusUINumbers) {
    text->SetText(std::to_string(number));
    text->Object().SetActive(hit || missed);
  }
}

const StandardPaytable& PaytableOf(GameModeType mode) {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const AllPaytables tables;
  // Holds pointers into the tuple above, which must therefore be declared first. The position is
  // the mode's number: Power is 5 and finds PaytablePower.
  static const auto byMode = std::apply(
      [](const auto&... table) { return std::array<const StandardPaytable*, sizeof...(table)>{&table...}; },
      tables);
  // A number beyond the last mode makes at() throw.
  return *byMode.at(static_cast<std::size_t>(mode));
}

std::vector<StandardPaytable*> AddAllPaytables(SceneObject& object) {
  return AddEach(object, std::type_identity<AllPaytables>());
}
