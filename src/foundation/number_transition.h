#pragma once

#include <string>
#include <string_view>

#include "platform/event.h"

class Text;

/// Counts a text up from one number to another, on the routine host. A fall or no change is shown, and
/// finished, at once. A count replaces a running one of its name, unless that is empty. When the text is
/// destroyed meanwhile, `onFinished` is not called.
namespace NumberTransition {

/// The count of the game screen's balance, during which `CashLogicUI::isTickingWins` is set.
inline constexpr std::string_view kCreditTicking = "CreditTicking";

/// `coinseperation` shows the number as coins, grouped and with their icon.
void FromTo(double oldNumber, double newNumber, Text* textField, std::string preText, std::string postText,
            float duration, bool coinseperation, Action onFinished = {}, std::string_view countName = {});

/// Shows the number as money.
void FromToCash(double oldNumber, double newNumber, Text* textField, std::string preText,
                std::string postText, float duration, Action onFinished = {},
                std::string_view countName = {});

/// Leaves the text as it stands, and does not call `onFinished`.
void StopFromTo(std::string_view countName);

}  // namespace NumberTransition
