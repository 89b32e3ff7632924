/*
 * Turns a save into the JSON text stored in the cloud and back, and looks up single entries by a
 * scan from the front.
 */
#include "backend/playfab_dictionary_serializer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace PlayfabDictionarySerializer {

std::string SerializeJson(const SaveMap& save) {
  return save.empty() ? "" : LocalSaveSerializer::ToJson(save);
}

std::optional<SaveMap> DeserializeJson(std::string_view text) {
  if (text.empty()) return SaveMap();
  const auto object = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Text that doesn't parse raises no exception but arrives here as a value that is no object.
  if (!object.is_object()) return std::nullopt;
  SaveMap save;
  for (const auto& [key, value] : object.items()) {
    // The number 5 becomes "5" and true becomes "true", while a string comes without its quotes.
    save.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
  }
  return save;
}

}  // namespace PlayfabDictionarySerializer

std::optional<std::string> FindInSave(const SaveMap& save, std::string_view key) {
  const auto entry = std::ranges::find(save, key, &SaveMap::value_type::first);
  return entry == save.end() ? std::nullopt : std::optional(entry->second);
}
