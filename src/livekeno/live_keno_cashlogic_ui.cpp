/*
 * Shows the player's cash as text: enabling writes the balance at once, and a later change counts
 * from the old value to the new.
 */
#include "livekeno/live_keno_cashlogic_ui.h"

#include "foundation/globals_accessor.h"
#include "foundation/number_format.h"
#include "foundation/number_transition.h"
#include "platform/text.h"

namespace {

constexpr const char* kUnit = " CREDITS";
// Starting and stopping a count must use the same name, or the stop would miss it.
constexpr const char* kCountName = "LiveCredits";

}  // namespace

void LiveKenoCashlogicUI::OnEnable() {
  ListenWhileEnabled(GlobalsAccessor::_CashOldNew, &LiveKenoCashlogicUI::TransitionCashChange);
  creditAmountText->SetText(NumberFormat::General(GlobalsAccessor::Cash()) + kUnit);
}

void LiveKenoCashlogicUI::TransitionCashChange(double oldValue, double newValue) {
  NumberTransition::StopFromTo(kCountName);  // or the rest of a count would write over a purchase
  NumberTransition::FromTo(oldValue, newValue, creditAmountText, "", kUnit, 0.3f, false, {}, kCountName);
}
