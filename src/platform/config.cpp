/*
 * Parses the settings on first use and keeps them in memory. Overrides are written to that copy,
 * so later reads see them while the file stays as it is.
 */
#include "platform/config.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/resources.h"

namespace {

nlohmann::json& Document() {
  static nlohmann::json document = nlohmann::json::parse(std::ifstream(Resources::Folder() / "config.json"));
  return document;
}

nlohmann::json::json_pointer PointerTo(std::string_view path) {
  std::string pointer = "/" + std::string(path);
  // "a.b" becomes the pointer "/a/b", so a key that itself holds a point can't be reached.
  std::ranges::replace(pointer, '.', '/');
  return nlohmann::json::json_pointer(pointer);
}

}  // namespace

std::string Config::Get(std::string_view path) {
  const auto pointer = PointerTo(path);
  // `contains` must come first, because `at` throws the library's own exception for a missing
  // path.
  if (!Document().contains(pointer) || !Document().at(pointer).is_string()) {
    throw std::runtime_error("config.json has no text at " + std::string(path));
  }
  return Document().at(pointer);
}

void Config::Override(std::string_view path, std::string value) {
  Document()[PointerTo(path)] = std::move(value);
}

std::string_view Config::AppVersion() { return STARNOLIA_VERSION; }
