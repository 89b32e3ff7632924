/*
 * Carries out each non-empty line of standard input as a command and writes its answer, until the
 * input ends. The answer is flushed at once, since whoever sent the command may be waiting for it.
 */
#include <cstdlib>
#include <iostream>

#include "driver/commands.h"
#include "driver/driver.h"

int main(int argc, char** argv) try {
  const auto parsed = ParseCommandLine(Program::Driver, argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;

  Driver driver(std::get<LaunchOptions>(parsed));
  driver.Start();
  for (std::string line; std::getline(std::cin, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (!line.empty()) std::cout << RunCommand(driver, line) << std::endl;
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "starnolia-drive: " << error.what() << '\n';
  return EXIT_FAILURE;
}
