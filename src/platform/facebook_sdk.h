#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/picture.h"

struct FacebookAccessToken {
  std::string TokenString;
  std::vector<std::string> Permissions;
};

/// The answer to any request. Each kind of request fills the fields that it has a use for.
struct FacebookResult {
  std::string Error;
  bool Cancelled = false;
  std::string RawResult;  ///< JSON.
  std::map<std::string, std::string> ResultDictionary;
  PictureRef Texture;
  std::optional<FacebookAccessToken> AccessToken;

  bool Failed() const { return Cancelled || !Error.empty(); }
};

struct FacebookAppRequest {
  std::string message;
  std::vector<std::string> to;
  std::vector<std::string> filters;
  std::string title;
};

/// Facebook's sign-in and Graph. A service. Each request is answered once, in a later frame.
class FacebookSdk {
 public:
  using Callback = std::function<void(const FacebookResult&)>;
  enum class Method { Get, Delete };

  virtual ~FacebookSdk() = default;

  virtual bool IsInitialized() const = 0;
  /// `onGameShown` hears false when a dialogue covers the game, and true when it has gone.
  virtual void Init(Action onComplete, std::function<void(bool)> onGameShown) = 0;
  virtual void ActivateApp() = 0;

  /// It outlasts the process, until `LogOut`.
  virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
  virtual void RefreshCurrentAccessToken(Callback onAnswer) = 0;
  virtual void LogInWithReadPermissions(std::vector<std::string> permissions, Callback onAnswer) = 0;
  virtual void LogOut() = 0;

  /// A Graph request, such as "/me?fields=first_name".
  virtual void API(const std::string& query, Method method, Callback onAnswer) = 0;
  virtual void AppRequest(const FacebookAppRequest& request, Callback onAnswer) = 0;
  virtual void FeedShare(const std::string& toId, const std::string& link, Callback onAnswer) = 0;
};
