#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "services/framework/current_platform.h"

namespace MobileGameFramework {

template <class T>
struct HandlerCreator {
  static std::unique_ptr<T> Create() { return std::make_unique<T>(); }
};

/// Makes the handler that the table lists under the current platform's string.
template <class Interface>
std::unique_ptr<Interface> CreatePlatformHandler(
    const std::map<std::string_view, std::function<std::unique_ptr<Interface>()>>& creators) {
  return creators.at(CurrentPlatform::instance().platform)();
}

}  // namespace MobileGameFramework
