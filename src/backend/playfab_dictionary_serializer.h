#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/local_save_serializer.h"

/// The save as the text that the backend stores: one flat JSON object, or the empty text for an empty save.
namespace PlayfabDictionarySerializer {

std::string SerializeJson(const SaveMap& save);
/// Nothing for a text that is no JSON object. A value that is no string is read as its JSON.
std::optional<SaveMap> DeserializeJson(std::string_view text);

}  // namespace PlayfabDictionarySerializer

/// The text under a key, if the save has that key.
std::optional<std::string> FindInSave(const SaveMap& save, std::string_view key);
