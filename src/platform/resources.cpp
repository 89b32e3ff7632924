/*
 * Finds pictures and templates by name and remembers them in two maps. A picture name leads either
 * to a flag emoji or to a PNG file, of which just the header is read here to learn its size;
 * downloaded bytes go through the same header check but aren't remembered. Templates must be
 * registered before they are looked up. A failed lookup gives null, which callers have to expect.
 */
#include "platform/resources.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>

#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/utf8.h"

namespace {

// The signature takes 8 bytes, the first chunk's length and type 4 each, then width and height 4
// each.
constexpr std::size_t kPngHeaderLength = 24;
constexpr std::string_view kFlagPrefix = "Flags/";

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, PictureRef, std::less<>> pictures;
std::map<std::string, Template, std::less<>> templates;

std::optional<Vec2> PngSize(std::string_view bytes) {
  // The length check comes first because the reads below go up to byte 23.
  if (bytes.size() < kPngHeaderLength || !bytes.starts_with("\x89PNG\r\n\x1a\n")) return std::nullopt;
  const auto numberAt = [&](std::size_t offset) {
    std::uint32_t number = 0;
    // PNG numbers are big-endian: the bytes 0, 0, 1, 128 give 384. The bytes must be unsigned, or
    // those from 128 up would be sign-extended and spoil the result.
    for (const unsigned char byte : bytes.substr(offset, 4)) number = number << 8 | byte;
    return static_cast<float>(number);
  };
  const Vec2 size{numberAt(16), numberAt(20)};
  constexpr float kLongestSide = 4096;
  // A width of 0 would break code that divides by it, such as ParticleEmitter::Paint.
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide) return std::nullopt;
  return size;
}

PictureRef ReadPicture(std::string_view name) {
  const std::filesystem::path file = Resources::Folder() / "pictures" / (std::string(name) + ".png");
  // A missing file leaves these zeros in place, and PngSize then refuses them for lack of a
  // signature.
  std::string header(kPngHeaderLength, '\0');
  std::ifstream(file, std::ios::binary).read(header.data(), kPngHeaderLength);
  const std::optional<Vec2> size = PngSize(header);
  if (!size) {
    Log::Fault("There is no picture " + std::string(name));
    return nullptr;
  }
  return std::make_shared<Picture>(Picture{.name = std::string(name), .size = *size, .file = file});
}

/// A flag emoji is the country's two letters, written as regional indicators.
PictureRef MakeFlag(std::string_view name) {
  std::u32string indicators;
  for (const char letter : name.substr(kFlagPrefix.size())) {
    // Setting bit 0x20 turns capitals into small letters, so "DE" and "de" both give the indices 3
    // and 4, thus U+1F1E9 and U+1F1EA.
    const int index = (letter | 0x20) - 'a';
    if (index < 0 || index >= 26) return nullptr;
    indicators += static_cast<char32_t>(0x1F1E6 + index);
  }
  if (indicators.size() != 2) return nullptr;
  return std::make_shared<Picture>(
      Picture{.name = std::string(name), .size = {136, 128}, .glyph = Utf8::Encode(indicators)});
}

std::filesystem::path FindFolder() {
  // Starts from the real path of the executable, so the working directory doesn't matter.
  const std::filesystem::path programs = std::filesystem::canonical("/proc/self/exe").parent_path();
  for (const char* relative : {"assets", "../share/starnolia", "../assets"}) {
    if (std::filesystem::exists(programs / relative / "config.json"))
      return (programs / relative).lexically_normal();
  }
  throw std::runtime_error("the game's assets are not where they belong, near " + programs.string());
}

}  // namespace

const std::filesystem::path& Resources::Folder() {
  // Searched once. If the search throws, the variable stays uninitialised and the next call
  // searches again.
  static const std::filesystem::path folder = FindFolder();
  return folder;
}

PictureRef Resources::LoadPicture(std::string_view name) {
  if (const auto known = pictures.find(name); known != pictures.end()) return known->second;
  PictureRef picture = name.starts_with(kFlagPrefix) ? MakeFlag(name) : ReadPicture(name);
  // Failures aren't remembered, so each further request for a missing picture tries again and
  // reports again.
  if (picture) pictures.emplace(name, picture);
  return picture;
}

PictureRef Resources::DecodePicture(std::string bytes) {
  const std::optional<Vec2> size = PngSize(bytes);
  if (!size) return nullptr;
  // Named by content, so equal bytes get equal names. This has to happen before the bytes are
  // moved away.
  std::string name = "downloaded/" + std::to_string(std::hash<std::string>{}(bytes));
  return std::make_shared<Picture>(
      Picture{.name = std::move(name), .size = *size, .encoded = std::move(bytes)});
}

void Resources::RegisterTemplate(std::string path, Template build) {
  // Registering a path again replaces its template.
  templates[std::move(path)] = std::move(build);
}

Template Resources::LoadTemplate(std::string_view path) {
  if (const auto known = templates.find(path); known != templates.end()) return known->second;
  Log::Fault("There is no template " + std::string(path));
  return nullptr;
}

void Resources::LoadTemplateAsync(Owner owner, std::string path,
                                  std::function<void(const Template&)> onLoaded) {
  // The path is looked up when the posted call runs, so a template registered in the meantime is
  // still found.
  MainThread::Post(std::move(owner), [path = std::move(path), onLoaded = std::move(onLoaded)] {
    onLoaded(LoadTemplate(path));
  });
}
