// Every picture, sound item and animation state that the sources name by a literal is one that the build
// makes, and so are the families that the game puts together from a stem and a number or a mode.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "livekeno/host_voice_handler.h"
#include "platform/audio.h"
#include "platform/resources.h"
#include "scenes/mode_looks.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

/// The first group of each match of `pattern` in the sources: every file of a folder, or one file.
std::set<std::string> NamedInSources(const std::regex& pattern, const fs::path& where = STARNOLIA_SOURCES) {
  std::vector<fs::path> files{where};
  if (fs::is_directory(where)) {
    files.clear();
    for (const auto& entry : fs::recursive_directory_iterator(where)) {
      const std::string extension = entry.path().extension().string();
      if (extension == ".cpp" || extension == ".h") files.push_back(entry.path());
    }
  }
  std::set<std::string> names;
  for (const fs::path& file : files) {
    const std::string source = Read(file);
    for (std::sregex_iterator match(source.begin(), source.end(), pattern), end; match != end; ++match) {
      names.insert((*match)[1].str());
    }
  }
  return names;
}

bool IsDrawn(const std::string& picture) {
  return fs::exists(Resources::Folder() / "pictures" / (picture + ".png"));
}

std::set<std::string> ArtFolders() {
  std::set<std::string> folders;
  for (const auto& entry : fs::directory_iterator(Resources::Folder() / "pictures")) {
    if (entry.is_directory()) folders.insert(entry.path().filename().string());
  }
  return folders;
}

TEST(AssetNames, EveryPictureThatTheSourcesNameIsDrawn) {
  const std::set<std::string> folders = ArtFolders();
  ASSERT_THAT(folders, testing::Contains("icons"));
  std::vector<std::string> missing;
  for (const std::string& name : NamedInSources(std::regex(R"re("([a-z_]+/[A-Za-z0-9_-]*[A-Za-z0-9])")re"))) {
    // Headers such as "host/renderer.h" have a dot, and stems such as "bucket/heap_" end the match early.
    if (folders.contains(name.substr(0, name.find('/'))) && !IsDrawn(name)) missing.push_back(name);
  }
  for (const std::string& icon :
       NamedInSources(std::regex(R"re(AddIconButton\([^;]*?, *"[^"]*", *"([a-z_-]+)")re"))) {
    if (!IsDrawn("icons/" + icon)) missing.push_back("icons/" + icon);
  }
  for (const ModeLook& look : kModeLooks) {
    for (const std::string& name : {look.Backdrop(), look.Card(), look.Emblem(), look.Logo()}) {
      if (!IsDrawn(name)) missing.push_back(name);
    }
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

TEST(AssetNames, EverySoundThatTheSourcesNameIsRecorded) {
  std::set<std::string> items =
      NamedInSources(std::regex(R"re(Audio::(?:Play|Stop|IsPlaying)\("([^"]+)")re"));
  // The names of AudioNames and of the host's phrases.
  const std::regex constant(R"re(constexpr std::string_view [A-Za-z_0-9]+ *=\s*"([^"]+)";)re");
  for (const char* file : {"foundation/audio_names.h", "livekeno/host_voice_handler.h"}) {
    items.merge(NamedInSources(constant, fs::path(STARNOLIA_SOURCES) / file));
  }
  for (int number = 0; number <= 20; ++number) items.insert("number_" + std::to_string(number));
  for (int tens = 30; tens <= 80; tens += 10) items.insert("number_" + std::to_string(tens));
  for (int joke = 1; joke <= HostVoiceHandler::jokeCount; ++joke)
    items.insert("joke_" + std::to_string(joke));
  ASSERT_THAT(items, testing::Contains("button"));

  std::vector<std::string> missing;
  for (const std::string& item : items) {
    if (!Audio::FindItem(item)) missing.push_back(item);
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

TEST(AssetNames, EveryAnimationStateThatIsPlayedByNameIsBuilt) {
  const std::set<std::string> played =
      NamedInSources(std::regex(R"re((?:animator|anim)[A-Za-z_]*(?:->|\.)Play\("([^"]+)")re"));
  ASSERT_THAT(played, testing::Not(testing::IsEmpty()));
  // The scenes build the states, each under a name that they write out.
  const std::set<std::string> written =
      NamedInSources(std::regex(R"re("([A-Za-z][A-Za-z0-9_]*)")re"), fs::path(STARNOLIA_SOURCES) / "scenes");
  std::vector<std::string> missing;
  std::ranges::set_difference(played, written, std::back_inserter(missing));
  EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
