#pragma once

#include <stdexcept>
#include <string>

#include "protocol/error_code.h"

namespace server {

/// Refuses a call: whatever the call has changed is rolled back, and the caller gets the code and the text.
class ApiError : public std::runtime_error {
 public:
  ApiError(PlayFabErrorCode code, const std::string& message) : std::runtime_error(message), code(code) {}

  PlayFabErrorCode code;
};

inline void Require(bool condition, const char* message,
                    PlayFabErrorCode code = PlayFabErrorCode::InvalidParams) {
  if (!condition) throw ApiError(code, message);
}

}  // namespace server
