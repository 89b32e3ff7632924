/*
 * Finds the continent of a two-letter country code, tells whether the code counts as European
 * Union territory, and picks a default country from the process's locale variables. The codes sit
 * in constant texts that Lists searches. LocaleCountry accepts a code only if ContinentOf knows
 * it.
 */
#include "server/location.h"

#include <cstdlib>

namespace server {
namespace {

struct Continent {
  std::string_view code;
  std::string_view countries;
};

constexpr Continent kContinents[] = {
    {"AF",
     "AO BF BI BJ BW CD CF CG CI CM CV DJ DZ EG EH ER ET GA GH GM GN GQ GW KE KM LR LS LY MA MG ML MR MU "
     "MW MZ NA NE NG RE RW SC SD SH SL SN SO SS ST SZ TD TG TN TZ UG YT ZA ZM ZW"},
    {"AN", "AQ BV GS HM TF"},
    {"AS",
     "AE AF AM AZ BD BH BN BT CC CN CX GE HK ID IL IN IO IQ IR JO JP KG KH KP KR KW KZ LA LB LK MM MN MO "
     "MV MY NP OM PH PK PS QA SA SG SY TH TJ TL TM TR TW UZ VN YE"},
    {"EU",
     "AD AL AT AX BA BE BG BY CH CY CZ DE DK EE ES FI FO FR GB GG GI GR HR HU IE IM IS IT JE LI LT LU LV "
     "MC MD ME MK MT NL NO PL PT RO RS RU SE SI SJ SK SM UA VA XK"},
    {"NA",
     "AG AI AW BB BL BM BQ BS BZ CA CR CU CW DM DO GD GL GP GT HN HT JM KN KY LC MF MQ MS MX NI PA PM PR "
     "SV SX TC TT US VC VG VI"},
    {"OC", "AS AU CK FJ FM GU KI MH MP NC NF NR NU NZ PF PG PN PW SB TK TO TV UM VU WF WS"},
    {"SA", "AR BO BR CL CO EC FK GF GY PE PY SR UY VE"},
};

// The member states, then their regions that have a code of their own.
constexpr std::string_view kEuropeanUnion =
    "AT BE BG CY CZ DE DK EE ES FI FR GR HR HU IE IT LT LU LV MT NL PL PT RO SE SI SK AX GF GP MF MQ RE YT";

// The lists hold two-letter codes parted by single spaces, so entries start at 0, 3, 6 and so on.
// Whole entries are compared, so a text that is not two characters long never matches.
bool Lists(std::string_view countries, std::string_view country) {
  for (size_t at = 0; at < countries.size(); at += 3) {
    if (countries.substr(at, 2) == country) return true;
  }
  return false;
}

}  // namespace

std::string LocaleCountry() {
  for (const char* variable : {"LC_ALL", "LC_ADDRESS", "LANG"}) {
    const char* value = std::getenv(variable);
    const std::string_view locale = value ? value : "";
    if (locale.empty()) continue;
    const size_t separator = locale.find('_');
    const std::string_view country = separator == locale.npos ? "" : locale.substr(separator + 1, 2);
    if (ContinentOf(country)) return std::string(country);
    // The first variable that is set and not empty decides alone. With LC_ALL=en_XX and
    // LANG=de_DE.UTF-8 the answer is US, as no continent lists XX.
    break;
  }
  return "US";
}

std::optional<std::string_view> ContinentOf(std::string_view country) {
  for (const auto& [code, countries] : kContinents) {
    if (Lists(countries, country)) return code;
  }
  return std::nullopt;
}

// Not the same as continent EU: GP gives NA above yet is listed here, while CH gives EU and is
// not.
bool IsInEuropeanUnion(std::string_view country) { return Lists(kEuropeanUnion, country); }

}  // namespace server
