/*
 * Splits a line into a command name and its arguments, and finds the function for that name in
 * `kCommands`. The function reads its arguments from the shared `Call`, acts on the driver and may
 * add fields to the answer. A standard exception on the way becomes an answer with `ok` false and
 * an `error`, so one bad line doesn't end the conversation.
 */
#include "driver/commands.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "driver/screen_reader.h"
#include "platform/log.h"
#include "platform/scene_manager.h"

namespace {

using Json = nlohmann::ordered_json;

/// A line being carried out: its arguments are read from left to right.
struct Call {
  Driver& driver;
  std::istringstream line;
  Json answer;

  template <class Value>
  Value Next(std::string_view what) {
    Value value{};
    if (!(line >> value)) throw std::runtime_error(fmt::format("expected {}", what));
    return value;
  }

  std::string Word() { return Next<std::string>("a name"); }
  float Pixels() { return Next<float>("a number of pixels"); }

  double Duration() {
    const auto seconds = Next<double>("a number of seconds");
    if (seconds < 0) throw std::runtime_error("time can't run backwards");
    return seconds;
  }

  /// All that follows the next space.
  std::string Rest() {
    // Drops exactly one separator and keeps further spaces: `set key  a b`, with two spaces after
    // the key, stores " a b". If nothing follows, the reads fail quietly and the result is empty,
    // so `set key` stores an empty string.
    std::string rest;
    std::getline(line.ignore(), rest);
    return rest;
  }
};

void Describe(Call& call) {
  call.answer["scene"] = SceneManager::ActiveSceneName();
  call.answer["texts"] = ScreenReader::Texts();
  call.answer["buttons"] = ScreenReader::Buttons();
}

void Hold(Call& call) {
  // Read in a statement of its own, because the order in which function arguments are evaluated is
  // not fixed.
  const std::string name = call.Word();
  call.driver.Hold(name, call.Duration());
}

void Drag(Call& call) {
  const std::string name = call.Word();
  // Braces do fix the order, from left to right: `drag ball 30 -40` gives {30, -40}.
  call.driver.Drag(name, {call.Pixels(), call.Pixels()});
}

void Set(Call& call) {
  const std::string key = call.Word();
  Driver::Set(key, call.Rest());
}

void Shoot(Call& call) {
  const std::string file = call.Rest();
  if (!file.ends_with(".png")) throw std::runtime_error("expected a FILE.png");
  Driver::Paint().SavePng(file);
}

const std::map<std::string_view, void (*)(Call&)> kCommands{
    {"wait", [](Call& call) { call.driver.Wait(call.Duration()); }},
    {"screen", Describe},
    {"tap", [](Call& call) { call.driver.Tap(call.Word()); }},
    {"hold", Hold},
    {"drag", Drag},
    {"back", [](Call& call) { call.driver.Back(); }},
    {"type", [](Call& call) { call.driver.Type(call.Rest()); }},
    {"get", [](Call& call) { call.answer["value"] = Driver::Get(call.Word()); }},
    {"set", Set},
    {"away", [](Call& call) { call.driver.Away(call.Duration()); }},
    {"offline", [](Call& call) { call.driver.GetDevice().online = false; }},
    {"online", [](Call& call) { call.driver.GetDevice().online = true; }},
    {"shot", Shoot},
};

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
  Call call{driver, std::istringstream(line), {{"ok", true}, {"faults", 0}}};
  try {
    const auto name = call.Next<std::string>("a command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::runtime_error(fmt::format("there is no command \"{}\"", name));
    command->second(call);
  } catch (const std::exception& error) {
    call.answer["ok"] = false;
    call.answer["error"] = error.what();
  }
  // Set after failures too. A command can succeed and still leave faults, so a caller has to look
  // at both fields.
  call.answer["faults"] = Log::FaultCount();
  // This is outside the `try`, so invalid UTF-8 is replaced rather than left to throw.
  return call.answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
