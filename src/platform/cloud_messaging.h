#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/event.h"

struct PushMessage {
  struct Notice {
    std::string title;
    std::string body;
  };

  std::string from;
  std::map<std::string, std::string> data;
  std::optional<Notice> notification;
};

/// Remote push messages. A service.
class CloudMessaging {
 public:
  virtual ~CloudMessaging() = default;

  Event<std::string> onTokenReceived;
  Event<PushMessage> onMessageReceived;

  /// Answers through `onTokenReceived`, in a later frame.
  virtual void RequestToken() = 0;
  virtual void DeleteToken() = 0;
};
