/*
 * Builds a mailto link from a fixed subject and a body of device details, and has the device open
 * it. The body begins with line breaks, which leave room above the details for the player's
 * message.
 */
#include "lobby/feedback_mail.h"

#include <fmt/format.h>

#include "platform/config.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/services.h"

void FeedbackMail::Open(std::string_view playerId) {
  Device& device = Services::Get<Device>();
  const std::string body =
      fmt::format("\n\n----------------------\nDevice Info:\n{} | {} | {} | {}\n----------------------",
                  device.info.model, device.info.operatingSystem, Config::AppVersion(), playerId);
  device.OpenUrl("mailto:" + Config::Get("supportAddress") + "?subject=" + EscapeURL("Starnolia Feedback") +
                 "&body=" + EscapeURL(body));
}

std::string FeedbackMail::EscapeURL(std::string_view text) {
  std::string escaped;
  // A mail link takes + literally, whereas %20 reads as a space.
  for (const char c : Http::Escape(text)) escaped += c == '+' ? "%20" : std::string(1, c);
  return escaped;
}
