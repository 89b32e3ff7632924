/*
 * Runs the built programs and the set-up script through a shell, and judges them by their exit
 * status and what they print. Each test prepares a temporary folder with the files that should
 * cause trouble, and RunIn starts the command there. Only standard output is collected, so a test
 * that wants the error messages redirects them itself.
 */
#include <cstdio>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "driver/temporary_folder.h"
#include "host/profile_folder.h"
#include "platform/resources.h"

namespace {

struct Outcome {
  // As pclose returns it: the exit code has to be taken out with WIFEXITED and WEXITSTATUS, though
  // 0 still means success.
  int status;
  std::string output;
};

/// Runs a shell command in `folder`, with the built programs on the path and no display.
Outcome RunIn(const std::filesystem::path& folder, const std::string& command) {
  // The programs lie in the folder that holds the resources. The command comes after the unset, so
  // it can still choose a video driver of its own.
  const std::string script =
      fmt::format("cd '{}'; PATH='{}':$PATH; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; {}",
                  folder.string(), Resources::Folder().parent_path().string(), command);
  std::FILE* pipe = popen(script.c_str(), "r");
  std::string output;
  // An int, because a char could not tell EOF from a byte of 0xFF.
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
  return {pclose(pipe), output};
}

TEST(ProgramsTest, BadInputGivesOneClearLineAndAFailure) {
  const TemporaryFolder folder;
  // Stays open for the whole test, so that the profile "running" is in use.
  const ProfileFolder running(folder.Path() / "running");
  // A plain file, so that no folder can be made at "file/profile".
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
    // The empty input keeps a program that accepts its arguments from waiting for commands.
    const auto [status, output] = RunIn(folder.Path(), command + " </dev/null 2>&1");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << command;
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << command << ": " << output;
    EXPECT_THAT(output, testing::HasSubstr(message)) << command;
  }
}

TEST(ProgramsTest, TheDriverStartsOnADamagedProfileAndSavesAtTheEndOfItsInput) {
  const TemporaryFolder folder;
  // 5000 question marks are no SQLite database.
  std::ofstream(folder.Path() / "settings.sqlite") << std::string(5000, '?');

  // The shell's printf turns the \n into a line break. The last command has no line break after
  // it, so the end of the input has to finish it.
  EXPECT_EQ(
      RunIn(folder.Path(), "printf 'wait 10\\nset NOTE two words' | starnolia-drive --profile .").status, 0);
  // A second process reads the value, which proves that the first one wrote it to disk.
  EXPECT_EQ(RunIn(folder.Path(), "echo 'get NOTE' | starnolia-drive --profile .").output,
            "{\"ok\":true,\"faults\":0,\"value\":\"two words\"}\n");
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "settings.sqlite.damaged-1"));
}

TEST(ProgramsTest, AnOrdinaryUserWithoutSudoIsToldWhatRootMustInstall) {
  if (RunIn(".", "command -v dpkg-query").status != 0) GTEST_SKIP() << "not Debian";
  const TemporaryFolder folder;
  namespace fs = std::filesystem;
  fs::create_directories(folder.Path() / "tools");
  fs::copy_file(fs::path(STARNOLIA_SOURCES).parent_path() / "tools/setup.sh",
                folder.Path() / "tools/setup.sh");
  // One package that is installed and one that can't be: the message must name only the second.
  std::ofstream(folder.Path() / "tools/packages.txt")
      << "# what the game needs\nbash starnolia-not-a-package\n[check]\n";
  // A path with the few tools that the set-up uses, and no sudo.
  fs::create_directories(folder.Path() / "bin");
  for (const char* tool : {"bash", "dpkg-query", "sed", "grep", "xargs", "echo"}) {
    const std::string found = RunIn(".", fmt::format("which {}", tool)).output;
    // The output of which ends in a line break, which must not become part of the link's target.
    fs::create_symlink(found.substr(0, found.find('\n')), folder.Path() / "bin" / tool);
  }
  // User 65534 has to enter this folder and read the script, so others get read and execute
  // rights.
  fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
  // Root would not need sudo, so a test run by root steps down to an unprivileged user.
  const std::string asUser = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";

  // The outer shell expands $PWD after its cd. The inner bash then sees only the linked tools and
  // finds no sudo.
  const auto [status, output] = RunIn(
      folder.Path(), asUser +
                         "/usr/bin/env PATH=\"$PWD/bin\" bash -c '. tools/setup.sh; install_packages play' "
                         "</dev/null 2>&1");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
  EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
  EXPECT_THAT(output,
              testing::HasSubstr(
                  ": apt-get update && apt-get install --no-install-recommends starnolia-not-a-package\n"));
}

}  // namespace
