#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ref.h"

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;
  HttpFields headers;
  std::string body;
  double timeoutSeconds = 30;
};

struct HttpResponse {
  int status = 0;  ///< Zero when no answer came.
  std::string body;
  std::string error;  ///< Why no answer came.

  bool Succeeded() const { return status >= 200 && status < 300; }
};

/// Web requests. A service; the host implements it. Each request is answered exactly once, in a later frame,
/// on the main thread, unless its owner is gone by then.
class Http {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  virtual ~Http() = default;

  /// Fails without traffic while the device is offline.
  void Send(Owner owner, HttpRequest request, Callback onAnswer);
  void Get(Owner owner, std::string url, double timeoutSeconds, Callback onAnswer);
  void PostForm(Owner owner, std::string url, const HttpFields& form, double timeoutSeconds,
                Callback onAnswer);

  /// Blocks until the requests under way have ended, for that long at most: for when no frames will follow.
  virtual void Flush(double /*seconds*/) {}

  /// Escapes a text as forms do: UTF-8 bytes as %xx, and a space as "+".
  static std::string Escape(std::string_view text);

 private:
  /// Calls `onDone` once, on the main thread, at any time; even before it returns.
  virtual void Start(HttpRequest request, Callback onDone) = 0;
};
