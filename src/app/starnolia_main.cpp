/*
 * Plays the game in a window: main parses the command line, and Play opens the window, builds the
 * App and runs its engine until the window is done.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "app/app.h"
#include "host/curl_http.h"
#include "host/desktop_device.h"
#include "host/game_window.h"
#include "host/mixer.h"
#include "platform/services.h"

namespace {

void Play(LaunchOptions options) {
  if (options.profile.empty()) options.profile = ProfileFolder::DefaultPath();

  GameWindow window(options.size, options.fullscreen);
  // The window may draw at another size than was asked for, and App sizes the screen from the
  // options, so the window has to come first.
  options.size = window.DrawingSize();
  App app(options, std::make_unique<DesktopDevice>(options.server), std::make_unique<CurlHttp>());
  // With no mixer the game goes on without this service.
  if (auto mixer = Mixer::Open()) Services::Provide<AudioOutput>(std::move(mixer));

  app.Start();
  window.Run(app.GetEngine());
}

}  // namespace

int main(int argc, char** argv) try {
  std::signal(SIGPIPE, SIG_IGN);  // a dropped connection is an error of its request, and no more

  const auto parsed = ParseCommandLine(Program::Game, argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  Play(std::get<LaunchOptions>(parsed));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "starnolia: " << error.what() << '\n';
  return EXIT_FAILURE;
}
