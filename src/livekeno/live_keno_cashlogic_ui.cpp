#include "livekeno/live_keno_cashlogic_ui.h"

#include "foundation/globals_accessor.h"
#include "foundation/number_format.h"
#include "foundation/number_transition.h"
#include "platform/text.h"

namespace {

constexpr const char* kUnit = " CREDITS";

}  // namespace

void LiveKenoCashlogicUI::OnEnable() {
  ListenWhileEnabled(GlobalsAccessor::_CashOldNew, &LiveKenoCashlogicUI::TransitionCashChange);
  creditAmountText->SetText(NumberFormat::General(GlobalsAccessor::Cash()) + kUnit);
}

void LiveKenoCashlogicUI::TransitionCashChange(double oldValue, double newValue) {
  // Named, so that a purchase during a count is not overwritten by the rest of it.
  NumberTransition::FromTo(oldValue, newValue, creditAmountText, "", kUnit, 0.3f, false, {}, "LiveCredits");
}
