#pragma once

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

/// A run of the real `starnolia-server`, which is killed when this goes.
class ServerProcess {
 public:
  explicit ServerProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), STARNOLIA_SERVER);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (pid = fork()) < 0)
      throw std::runtime_error("Cannot start the server");
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(ends[1], STDOUT_FILENO);
      dup2(ends[1], STDERR_FILENO);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(ends[1]);
    output = fdopen(ends[0], "r");
  }
  ServerProcess(const ServerProcess&) = delete;
  ~ServerProcess() {
    if (pid > 0) Stop(SIGKILL);
    std::fclose(output);
  }

  int Pid() const { return pid; }

  /// The next line that it prints; empty once it has ended.
  std::string ReadLine() {
    std::string line;
    for (int c; (c = std::fgetc(output)) != EOF && c != '\n';) line += static_cast<char>(c);
    return line;
  }

  /// Waits until it listens, and returns where.
  std::string AwaitUrl() {
    const std::string line = ReadLine();
    if (!line.starts_with("Listening on ")) throw std::runtime_error(line);
    return line.substr(line.find("http"));
  }

  /// The exit code; -1 when a signal ended it.
  int Wait() {
    int status = 0;
    waitpid(std::exchange(pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  int Stop(int signal) {
    kill(pid, signal);
    return Wait();
  }

 private:
  pid_t pid = 0;
  std::FILE* output = nullptr;
};
