#pragma once

#include <string>
#include <string_view>

/// The mail to the support team.
namespace FeedbackMail {

/// Opens the mail client on a new mail that names the device, the version and the player.
void Open(std::string_view playerId);

/// Percent-encodes a text for a mail link.
std::string EscapeURL(std::string_view text);

}  // namespace FeedbackMail
