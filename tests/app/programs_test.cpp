#include <cstdio>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/temporary_folder.h"
#include "host/profile_folder.h"
#include "platform/resources.h"

namespace {

struct Outcome {
  int status;
  std::string output;
};

/// Runs a shell command in `folder`, with the built programs on the path and no display.
Outcome RunIn(const std::filesystem::path& folder, const std::string& command) {
  const std::string script =
      fmt::format("cd '{}'; PATH='{}':$PATH; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; {}",
                  folder.string(), Resources::Folder().parent_path().string(), command);
  std::FILE* pipe = popen(script.c_str(), "r");
  std::string output;
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
  return {pclose(pipe), output};
}

TEST(ProgramsTest, BadInputGivesOneClearLineAndAFailure) {
  const TemporaryFolder folder;
  const ProfileFolder running(folder.Path() / "running");
  std::ofstream(folder.Path() / "file") << "in the way";

  for (const auto& [command, message] : std::map<std::string, std::string>{
           {"starnolia --colour", "--colour"},
           {"starnolia --size 0x720", "--size"},
           {"starnolia --device toaster", "--device"},
           {"starnolia --extra openlivekeno", "--extra"},
           {"starnolia --server ftp://host", "--server"},
           {"starnolia --profile new", "no display"},
           {"SDL_VIDEODRIVER=dummy starnolia --profile running", "in use"},
           {"SDL_VIDEODRIVER=dummy starnolia --profile file/profile", "can't write"},
           {"starnolia-drive --now yesterday", "--now"}}) {
    const auto [status, output] = RunIn(folder.Path(), command + " </dev/null 2>&1");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << command;
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << command << ": " << output;
    EXPECT_THAT(output, testing::HasSubstr(message)) << command;
  }
}

TEST(ProgramsTest, TheDriverStartsOnADamagedProfileAndSavesAtTheEndOfItsInput) {
  const TemporaryFolder folder;
  std::ofstream(folder.Path() / "settings.sqlite") << std::string(5000, '?');

  EXPECT_EQ(
      RunIn(folder.Path(), "printf 'wait 10\\nset NOTE two words' | starnolia-drive --profile .").status, 0);
  EXPECT_EQ(RunIn(folder.Path(), "echo 'get NOTE' | starnolia-drive --profile .").output,
            "{\"ok\":true,\"faults\":0,\"value\":\"two words\"}\n");
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "settings.sqlite.damaged-1"));
}

}  // namespace
