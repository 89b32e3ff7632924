/*
 * Runs the backend as a program of its own. With no command it serves the data file; with one it
 * changes that file and ends. The commands and the options write into the same few variables of
 * main, which then builds a Core through Serve or OpenExisting. An exception ends as a line on
 * stderr and exit code 1.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "server/http_server.h"

namespace {

void Serve(const server::Settings& settings, const std::string& address) {
  server::RaiseDescriptorLimit();
  server::Core core(settings);
  server::HttpServer http(core, address);
  http.StopOnSignals();
  fmt::print("Listening on {}\n", http.Url());
  // Output to a pipe is held in a buffer, so without the flush a program waiting for the address
  // might not see it while Run is serving.
  std::fflush(stdout);
  http.Run();
}

/// For the operator's commands, which a mistyped path must not send to a new, empty file.
server::Core OpenExisting(const server::Settings& settings) {
  if (!std::filesystem::exists(settings.dataFile)) {
    throw std::runtime_error(fmt::format("The data file {} does not exist", settings.dataFile.string()));
  }
  return server::Core(settings);
}

}  // namespace

int main(int argc, char** argv) try {
  server::Settings settings;
  std::string address = "127.0.0.1:7780";
  std::string player;
  std::string key;
  std::string value;

  CLI::App app("The backend of Starnolia. Without a command it serves the data file.", "starnolia-server");
  app.add_option("--data", settings.dataFile, "The data file; serving creates it")
      ->required()
      ->type_name("FILE");
  app.add_option("--listen", address, "Where to serve")->capture_default_str()->type_name("HOST:PORT");
  app.add_option("--country", settings.country, "What the location lookup answers")
      ->capture_default_str()
      ->type_name("CODE");
  // Lets --data stand after the command as well as before it. Subcommands inherit this when they
  // are created, so it has to be set before they are added.
  app.fallthrough()->require_subcommand(0, 1);

  CLI::App* titleData = app.add_subcommand("set-title-data", "Set a key of the title data");
  CLI::App* userData = app.add_subcommand("set-user-data", "Set a key of a player's data: a gift, an offer");
  CLI::App* ban = app.add_subcommand("ban", "Bar a player from the chat and the jackpots");
  CLI::App* unban = app.add_subcommand("unban", "Lift a ban");
  // Several commands can share one variable because at most one command is accepted.
  for (CLI::App* command : {userData, ban, unban})
    command->add_option("player", player, "The player's id")->required();
  for (CLI::App* command : {titleData, userData}) {
    command->add_option("key", key)->required();
    command->add_option("value", value)->required();
  }
  // Returns from main by itself on a help request or a bad command line.
  CLI11_PARSE(app, argc, argv);

  if (titleData->parsed()) {
    OpenExisting(settings).SetTitleData(key, value);
  } else if (userData->parsed()) {
    OpenExisting(settings).SetUserData(player, key, value);
  } else if (ban->parsed() || unban->parsed()) {
    // Serves both commands: the flag is true for ban and false for unban.
    OpenExisting(settings).SetBanned(player, ban->parsed());
  } else {
    Serve(settings, address);
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "starnolia-server: {}\n", error.what());
  return 1;
}
