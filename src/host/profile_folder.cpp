#include "host/profile_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kIdentifierLength = 32;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::string NewIdentifier() {
  // Not the game's generator: two profiles that play one seed are still two players.
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace

std::filesystem::path ProfileFolder::DefaultPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return std::filesystem::path(data) / "starnolia";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("HOME is not set; name a folder with --profile");
  return std::filesystem::path(home) / ".local/share/starnolia";
}

ProfileFolder::ProfileFolder(std::filesystem::path folder) : path(std::move(folder)) {
  std::error_code error;
  if (std::filesystem::create_directories(path, error)) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
  }
  if (error) ThrowUnwritable(error);
  if (access(path.c_str(), W_OK) != 0) ThrowUnwritable(LastError());
  Lock();
  LoadDeviceIdentifier();
}

void ProfileFolder::Lock() {
  // "e" keeps a browser that the game opens from inheriting the lock.
  lock.reset(std::fopen((path / "lock").c_str(), "ae"));
  if (!lock) ThrowUnwritable(LastError());
  if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) == 0) return;
  if (errno != EWOULDBLOCK) ThrowUnwritable(LastError());
  throw std::runtime_error(fmt::format("the profile {} is in use by another running game", path.string()));
}

void ProfileFolder::LoadDeviceIdentifier() {
  const std::filesystem::path file = path / "device-id";
  std::ifstream(file) >> deviceIdentifier;
  if (deviceIdentifier.size() == kIdentifierLength) return;

  // It is the key to the player's account, so it must be on the disk before anything signs in with it.
  deviceIdentifier = NewIdentifier();
  const CHandle<std::FILE, CloseFile> out(std::fopen(file.c_str(), "we"));
  if (!out || fchmod(fileno(out.get()), S_IRUSR | S_IWUSR) != 0 ||
      std::fputs(deviceIdentifier.c_str(), out.get()) < 0 || std::fflush(out.get()) != 0 ||
      fsync(fileno(out.get())) != 0) {
    ThrowUnwritable(LastError());
  }
}

void ProfileFolder::ThrowUnwritable(std::error_code error) const {
  throw std::runtime_error(fmt::format("can't write to the profile {}: {}", path.string(), error.message()));
}
