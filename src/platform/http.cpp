/*
 * Builds requests and brings their answers back through `MainThread`. `Get` and `PostForm` fill in
 * a request for `Send`, which passes it to `Start`, or answers with an error itself when the
 * device is offline. Both ways use the same posting callback, so a caller hears of being offline
 * as it hears any other answer.
 */
#include "platform/http.h"

#include <fmt/format.h>

#include "platform/device.h"
#include "platform/main_thread.h"
#include "platform/services.h"

void Http::Send(Owner owner, HttpRequest request, Callback onAnswer) {
  Callback deliver = [owner = std::move(owner),
                      onAnswer = std::move(onAnswer)](const HttpResponse& response) {
    // Copies the response, since the reference need not outlive this call.
    MainThread::Post(owner, [onAnswer, response] { onAnswer(response); });
  };
  if (Services::Get<Device>().IsOnline()) {
    Start(std::move(request), std::move(deliver));
  } else {
    deliver({.error = "The device is offline"});
  }
}

void Http::Get(Owner owner, std::string url, double timeoutSeconds, Callback onAnswer) {
  Send(std::move(owner), {.url = std::move(url), .timeoutSeconds = timeoutSeconds}, std::move(onAnswer));
}

void Http::PostForm(Owner owner, std::string url, const HttpFields& form, double timeoutSeconds,
                    Callback onAnswer) {
  std::string body;
  // The separator depends on the body so far: a=1 and b=2 become "a=1&b=2".
  for (const auto& [name, value] : form)
    body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
  Send(std::move(owner),
       {.method = HttpRequest::Method::Post,
        .url = std::move(url),
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
        .body = std::move(body),
        .timeoutSeconds = timeoutSeconds},
       std::move(onAnswer));
}

// Works byte by byte, so "é" in UTF-8 becomes "%c3%a9". A space becomes "+", as form bodies
// expect.
std::string Http::Escape(std::string_view text) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
  std::string escaped;
  for (const char byte : text) {
    if (kUnreserved.find(byte) != kUnreserved.npos) {
      escaped += byte;
    } else {
      // Without the cast, a negative char would not format as two hex digits.
      escaped += byte == ' ' ? "+" : fmt::format("%{:02x}", static_cast<unsigned char>(byte));
    }
  }
  return escaped;
}
