#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/limits.h"

namespace server {

using Json = nlohmann::json;

/// Parses a peer's text; throws ApiError when it is not JSON or nests too deeply.
Json ParseJson(std::string_view text);

/// Checked access to a JSON object that a peer sent. A member of the wrong type or size throws ApiError, and
/// so does a missing one unless the getter has a fallback. Null counts as missing.
class Fields {
 public:
  explicit Fields(const Json& object);
  explicit Fields(Json&&) = delete;

  bool Has(const char* key) const;
  /// A text that is not empty.
  const std::string& Text(const char* key, size_t maxBytes = limits::kNameBytes) const;
  int Int(const char* key, int min = std::numeric_limits<int>::min(),
          int max = std::numeric_limits<int>::max()) const;
  /// A number from 0 to `max`; `fallback` when missing.
  int Count(const char* key, int fallback, int max = std::numeric_limits<int>::max()) const;
  double Number(const char* key) const;
  /// False when missing.
  bool Flag(const char* key) const;
  const Json& Array(const char* key) const;
  /// Empty when missing.
  Fields Object(const char* key) const;

  const Json& Raw() const { return *object; }

 private:
  const Json& Member(const char* key, bool (Json::*isKind)() const noexcept, const char* kind) const;

  const Json* object;
};

}  // namespace server
