/*
 * Counts a number up in a text field. The public functions choose a format and pass to `Start`,
 * which either shows the target at once or runs `CountUp` as a global routine. Named counts are
 * kept in a map, so that a new count replaces the running one of its name and `StopFromTo` can
 * find it.
 */
#include "foundation/number_transition.h"

#include <map>

#include "foundation/lerp_helper.h"
#include "foundation/number_converter.h"
#include "foundation/number_format.h"
#include "foundation/routine_helper.h"
#include "keno/cash_logic_ui.h"
#include "platform/text.h"

namespace NumberTransition {
namespace {

using Format = std::string (*)(double);

// The text can vanish while a global routine is still counting, so it is tested at each showing.
struct Display {
  Ref<Text> text;
  std::string preText;
  std::string postText;
  Format format;

  void Show(double number) const {
    if (text) text->SetText(preText + format(number) + postText);
  }
};

// Holds running counts that have a name. The transparent comparison allows lookup by
// `string_view`.
std::map<std::string, RoutineHandle, std::less<>> namedCounts;

std::string AsNumber(double number) { return NumberFormat::General(number); }
std::string AsCoins(double number) { return NumberConverter::NumberToCoinString(number); }
std::string AsMoney(double number) { return NumberConverter::ShowTotalCurrency(number); }

Routine CountUp(double from, double to, Display display, float duration, Action onFinished,
                std::string name) {
  // Steps between are rounded to whole numbers; the target is shown afterwards exactly as given.
  const auto showProgress = [&](float t) {
    display.Show(NumberFormat::RoundHalfToEven(from + (to - from) * t));
  };
  co_await LerpHelper::Interpolate(duration, showProgress);
  display.Show(to);
  namedCounts.erase(name);  // first, since `onFinished` may start another count of this name
  if (name == kCreditTicking) CashLogicUI::isTickingWins = false;
  // After a count, the callback is skipped if the text has gone.
  if (onFinished && display.text) onFinished();
}

void Start(double from, double to, Display display, float duration, Action onFinished, std::string name) {
  // Only increases are animated. An equal or lower target appears immediately, and the callback
  // runs within this call.
  if (from >= to) {
    display.Show(to);
    if (onFinished) onFinished();
    return;
  }
  if (name == kCreditTicking) CashLogicUI::isTickingWins = true;
  // Stopped before the new one starts, so that two counts of one name do not write by turns.
  StopFromTo(name);
  const RoutineHandle count = RoutineHelper::StartGlobalRoutine(
      CountUp(from, to, std::move(display), duration, std::move(onFinished), name));
  // The handle is stored in time even for a zero duration, because the interpolation waits at
  // least one frame before `CountUp` erases the name.
  if (!name.empty()) namedCounts[name] = count;
}

}  // namespace

void FromTo(double oldNumber, double newNumber, Text* textField, std::string preText, std::string postText,
            float duration, bool coinseperation, Action onFinished, std::string_view countName) {
  Start(oldNumber, newNumber,
        {textField, std::move(preText), std::move(postText), coinseperation ? AsCoins : AsNumber}, duration,
        std::move(onFinished), std::string(countName));
}

void FromToCash(double oldNumber, double newNumber, Text* textField, std::string preText,
                std::string postText, float duration, Action onFinished, std::string_view countName) {
  Start(oldNumber, newNumber, {textField, std::move(preText), std::move(postText), AsMoney}, duration,
        std::move(onFinished), std::string(countName));
}

// The entry leaves the map as its routine is stopped. The text keeps the last number shown, and
// `onFinished` does not run. An unknown name does nothing.
void StopFromTo(std::string_view countName) {
  if (const auto found = namedCounts.find(countName); found != namedCounts.end()) {
    RoutineHelper::StopGlobalRoutine(namedCounts.extract(found).mapped());
  }
}

}  // namespace NumberTransition
