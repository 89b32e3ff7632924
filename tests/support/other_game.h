#pragma once

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/temporary_folder.h"
#include "platform/resources.h"

/// Another player: a `starnolia-drive` on a new profile. Its frames run only while it carries out a command.
class OtherGame {
 public:
  explicit OtherGame(const std::string& serverUrl) {
    Launch({"--server", serverUrl, "--profile", profile.Path()});
  }
  /// A `starnolia-drive` with these options instead.
  explicit OtherGame(std::vector<std::string> options) { Launch(std::move(options)); }
  OtherGame(const OtherGame&) = delete;
  ~OtherGame() {
    Kill();
    if (commands) std::fclose(commands);
    std::fclose(answers);
  }

  /// Ends it at once, as a crash or the system does.
  void Kill() {
    if (pid == 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = 0;
  }
  /// Ends it as the end of its input does, and tells whether it ended well.
  bool Quit() {
    std::fclose(std::exchange(commands, nullptr));
    int status = -1;
    waitpid(std::exchange(pid, 0), &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  /// Writes a command and goes on without waiting for its answer.
  void Send(const std::string& command) {
    std::fprintf(commands, "%s\n", command.c_str());
    std::fflush(commands);
  }

  /// Throws unless the command succeeds without a fault.
  nlohmann::json Do(const std::string& command) {
    Send(command);
    const auto answer = Answer();
    if (answer["ok"] != true || answer["faults"] != 0)
      throw std::runtime_error(command + ": " + answer.dump());
    return answer;
  }

  /// Reads the answer to a command that was sent.
  nlohmann::json Answer() {
    std::string line;
    for (int c; (c = std::fgetc(answers)) != EOF && c != '\n';) line += static_cast<char>(c);
    return nlohmann::json::parse(line);
  }

  bool CanTap(const std::string& button) { return CountIn("buttons", button) > 0; }
  void WaitForButton(const std::string& button) { WaitFor("buttons", button); }

  /// How often exactly that text is on its screen.
  int Count(const std::string& text) { return CountIn("texts", text); }
  void WaitForText(const std::string& text) { WaitFor("texts", text); }

  /// Waits for the button to appear and to come to rest.
  void Tap(const std::string& button) {
    WaitFor("buttons", button);
    Do("wait 0.5");
    Do("tap " + button);
  }

 private:
  void Launch(std::vector<std::string> options) {
    const std::string program = Resources::Folder().parent_path() / "starnolia-drive";
    options.insert(options.begin(), program);
    std::vector<char*> arguments;
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || (pid = fork()) < 0) {
      throw std::runtime_error("Cannot start the other game");
    }
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      execv(program.c_str(), arguments.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    commands = fdopen(in[1], "w");
    answers = fdopen(out[0], "r");
  }

  int CountIn(const char* list, const std::string& item) {
    return static_cast<int>(std::ranges::count(Do("screen")[list].get<std::vector<std::string>>(), item));
  }

  void WaitFor(const char* list, const std::string& item) {
    for (int tries = 0; CountIn(list, item) == 0; ++tries) {
      if (tries == 400) throw std::runtime_error("The other game never showed " + item + Do("screen").dump());
      Do("wait 0.1");
    }
  }

  TemporaryFolder profile;
  pid_t pid = 0;
  std::FILE* commands = nullptr;
  std::FILE* answers = nullptr;
};
