/*
 * Runs HTTP requests without blocking, through one curl multi handle that is created with the
 * first request. Start adds a transfer, and the main thread's pump moves all of them forward and
 * hands each finished one to its callback. Flush pumps in a loop for a limited time, for callers
 * that must wait. Callbacks run inside Start, Pump or Flush, on the caller's thread.
 */
#include "host/curl_http.h"

#include <algorithm>
#include <array>
#include <chrono>

#include <curl/curl.h>
#include <fmt/format.h>

#include "host/c_handle.h"
#include "platform/config.h"
#include "platform/main_thread.h"

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* closure) {
  auto& body = *static_cast<std::string*>(closure);
  // Returning fewer bytes than were offered makes curl abort the transfer, so an oversized body
  // ends as an error and not as a cut-off response.
  if (body.size() + count > CurlHttp::kLargestBody) return 0;
  body.append(bytes, count);
  return count;
}

bool BreaksItsLine(const HttpFields::value_type& header) {
  // A line break in a name or value would end the header early and turn the rest into a line of
  // its own.
  return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

}  // namespace

struct CurlHttp::Session {
  CHandle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
};

// One request with all that curl needs while it runs. Curl holds pointers to the body and the
// error buffer, so a transfer must stay at its address until it is destroyed.
struct CurlHttp::Transfer {
  Transfer(CURLM* multi, const HttpRequest& request, Callback onDone)
      : multi(multi), onDone(std::move(onDone)) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_TIMEOUT_MS, std::lround(request.timeoutSeconds * 1000));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // or a time-out would hold the frame until a slow name lookup returns
    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_USERAGENT, fmt::format("Starnolia/{}", Config::AppVersion()).c_str());
    Set(CURLOPT_WRITEFUNCTION, AppendToBody);
    Set(CURLOPT_WRITEDATA, &body);
    Set(CURLOPT_ERRORBUFFER, error.data());
    if (request.method == HttpRequest::Method::Post) {
      // The size must be set before the copy, or curl would measure the body as a C string and
      // stop at the first zero byte.
      Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    } else {
      // Redirects are followed for requests other than POST; a POST gets the redirect itself as
      // its response.
      Set(CURLOPT_FOLLOWLOCATION, 1L);
    }
    // A header without a value removes the one that curl may add by itself, which would make a
    // large POST wait for the server's consent.
    AddHeader("Expect:");
    for (const auto& [name, value] : request.headers) AddHeader(fmt::format("{}: {}", name, value));
    Set(CURLOPT_HTTPHEADER, headers.get());
    curl_multi_add_handle(multi, easy.get());
  }

  // The handle leaves the multi handle here, before the members are destroyed and the easy handle
  // is cleaned up.
  ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy.get(), option, value);
  }

  void AddHeader(const std::string& line) {
    // Append returns the head of the list, usually the same pointer. Without the release, reset
    // would free the list that it is about to keep.
    headers.reset(curl_slist_append(headers.release(), line.c_str()));
  }

  HttpResponse TakeResponse(CURLcode result) {
    // The buffer holds curl's detailed message if there is one; otherwise the general text for the
    // code is used.
    if (result != CURLE_OK) return {.error = error[0] ? error.data() : curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // Any HTTP status counts as a response, so a 404 arrives here and not as an error.
    return {static_cast<int>(status), std::move(body)};
  }

  CURLM* multi;
  Callback onDone;
  std::string body;
  std::array<char, CURL_ERROR_SIZE> error{};
  CHandle<curl_slist, curl_slist_free_all> headers;
  // Declared last and so destroyed first, while the headers and buffers that it refers to still
  // exist.
  CHandle<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

CurlHttp::CurlHttp() { MainThread::OnPump.AddListener(this, &CurlHttp::Pump); }

CurlHttp::~CurlHttp() = default;

void CurlHttp::Start(HttpRequest request, Callback onDone) {
  // A refused request calls back at once, before Start returns, and no transfer is added.
  if (std::ranges::any_of(request.headers, BreaksItsLine))
    return onDone({.error = "A header holds a line break"});
  if (!session) session = std::make_unique<Session>();
  transfers.emplace_back(session->multi.get(), request, std::move(onDone));
}

void CurlHttp::Flush(double seconds) {
  constexpr int kPollMilliseconds = 20;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // Each round waits up to 20 milliseconds for network activity. Transfers that callbacks start
  // are waited for too, and those unfinished at the deadline stay in the list.
  for (Pump(); !transfers.empty() && std::chrono::steady_clock::now() < deadline; Pump()) {
    curl_multi_poll(session->multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
}

void CurlHttp::Pump() {
  // Also covers the time before the first request, when there is no session yet.
  if (transfers.empty()) return;
  int count = 0;
  curl_multi_perform(session->multi.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(session->multi.get(), &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto done = std::ranges::find(transfers, message->easy_handle,
                                        [](const Transfer& transfer) { return transfer.easy.get(); });
    const HttpResponse response = done->TakeResponse(message->data.result);
    // The callback and response are taken out before the erase destroys the transfer. The erase
    // comes before the call because the callback may start another request and so change the list.
    const Callback onDone = std::move(done->onDone);
    transfers.erase(done);
    onDone(response);
  }
}
