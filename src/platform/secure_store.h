#pragma once

#include <map>
#include <optional>
#include <string>

/// The device's keychain: a few secrets that outlast the settings. A service.
class SecureStore {
 public:
  virtual ~SecureStore() = default;

  virtual std::optional<std::string> Get(const std::string& key) const = 0;
  /// Takes effect at once, and not with the frame's commit.
  virtual void Set(const std::string& key, const std::string& value) = 0;
  virtual void Remove(const std::string& key) = 0;
};

/// The keychain of a game without a profile folder.
class MemorySecureStore : public SecureStore {
 public:
  std::optional<std::string> Get(const std::string& key) const override {
    const auto found = secrets.find(key);
    return found == secrets.end() ? std::nullopt : std::optional(found->second);
  }
  void Set(const std::string& key, const std::string& value) override { secrets[key] = value; }
  void Remove(const std::string& key) override { secrets.erase(key); }

 private:
  std::map<std::string, std::string> secrets;
};
