/*
 * Answers reads from a copy in memory, loaded once at construction, and passes changes on to the
 * file. Each change is also noted in `unwritten`, which `Flush` empties only after a write that
 * did not throw.
 */
#include "host/file_secure_store.h"

#include <fmt/format.h>

#include "platform/log.h"

FileSecureStore::FileSecureStore(std::filesystem::path path)
    : file(std::move(path)), secrets(file.ReadAll()) {}

std::optional<std::string> FileSecureStore::Get(const std::string& key) const {
  const auto found = secrets.find(key);
  const std::string* secret = found == secrets.end() ? nullptr : std::get_if<std::string>(&found->second);
  return secret ? std::optional(*secret) : std::nullopt;
}

void FileSecureStore::Set(const std::string& key, const std::string& value) {
  unwritten[key] = secrets[key] = value;
  Flush();
}

void FileSecureStore::Remove(const std::string& key) {
  secrets.erase(key);
  // Noted as nullopt, not dropped, so that it replaces a value still waiting to be written.
  unwritten[key] = std::nullopt;
  Flush();
}

void FileSecureStore::Flush() {
  if (unwritten.empty()) return;
  try {
    file.Write(unwritten);
    unwritten.clear();
  } catch (const std::exception& error) {
    Log::Error(fmt::format("The secure store could not be saved: {}", error.what()));
  }
}
