/*
 * Turns outside text into JSON and reads its members with checks of kind and range. ParseJson
 * limits the nesting before it parses; Fields then looks members up and throws an error that names
 * the key. Fields only points to the JSON, which must outlive it and the references it returns.
 */
#include "server/fields.h"

#include <fmt/format.h>

#include "server/api_error.h"

namespace server {
namespace {

// The parser copes with any depth, but copying and printing a value recurse.
bool NestsTooDeeply(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      // Skips the escaped character, so that \" doesn't end the string.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > limits::kJsonDepth) return true;
    } else if (c == ']' || c == '}') {
      // Unbalanced text may take this below zero, but the parser refuses such text afterwards.
      --depth;
    }
  }
  return false;
}

[[noreturn]] void Refuse(const char* key, std::string_view expected) {
  throw ApiError(PlayFabErrorCode::InvalidParams, fmt::format("{} must be {}", key, expected));
}

}  // namespace

Json ParseJson(std::string_view text) {
  Require(!NestsTooDeeply(text), "The JSON nests too deeply", PlayFabErrorCode::JsonParseError);
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  Require(!value.is_discarded(), "Not valid JSON", PlayFabErrorCode::JsonParseError);
  return value;
}

Fields::Fields(const Json& object) : object(&object) {
  Require(object.is_object(), "Expected a JSON object");
}

// A null member counts as absent, so optional members may be sent as null.
bool Fields::Has(const char* key) const {
  const auto member = object->find(key);
  return member != object->end() && !member->is_null();
}

const std::string& Fields::Text(const char* key, size_t maxBytes) const {
  const auto& text = Member(key, &Json::is_string, "a text").get_ref<const std::string&>();
  if (text.empty() || text.size() > maxBytes) Refuse(key, fmt::format("a text of 1 to {} bytes", maxBytes));
  return text;
}

int Fields::Int(const char* key, int min, int max) const {
  // Compared as a double, so 5000000000 is refused as out of range before the cast to int could
  // spoil it.
  const auto value = Member(key, &Json::is_number_integer, "a whole number").get<double>();
  if (value < min || value > max) Refuse(key, fmt::format("from {} to {}", min, max));
  return static_cast<int>(value);
}

int Fields::Count(const char* key, int fallback, int max) const {
  // The fallback is returned as it is, without a check against the maximum.
  return Has(key) ? Int(key, 0, max) : fallback;
}

double Fields::Number(const char* key) const {
  return Member(key, &Json::is_number, "a number").get<double>();
}

bool Fields::Flag(const char* key) const {
  // Absence means false, but a value of another kind is still refused.
  return Has(key) && Member(key, &Json::is_boolean, "true or false").get<bool>();
}

const Json& Fields::Array(const char* key) const { return Member(key, &Json::is_array, "an array"); }

Fields Fields::Object(const char* key) const {
  // Static because the returned Fields keeps a pointer to it.
  static const Json kEmpty = Json::object();
  return Fields(Has(key) ? Member(key, &Json::is_object, "an object") : kEmpty);
}

const Json& Fields::Member(const char* key, bool (Json::*isKind)() const noexcept, const char* kind) const {
  const auto member = object->find(key);
  // A missing member and one of the wrong kind, null included, get the same refusal.
  if (member == object->end() || !((*member).*isKind)()) Refuse(key, kind);
  return *member;
}

}  // namespace server
