#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/component.h"

/// The dialogue of the simulated sign-in services. The scenes give it its look.
class SignInPrompt : public Component {
 public:
  struct Answer {
    std::string name;
    std::string phrase;
  };
  /// Gets nothing when the player cancels.
  using Callback = std::function<void(const std::optional<Answer>&)>;

  static inline Ref<SignInPrompt> instance;

  /// `provider` is the service's name as the player reads it. A question that is still open is cancelled.
  virtual void Ask(std::string_view provider, Callback onAnswer) = 0;
};
