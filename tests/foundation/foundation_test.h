#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/globals_accessor.h"
#include "platform/log.h"
#include "support/game_test.h"

/// A booted game with no scene, whose store is encrypted as it is after start-up.
class FoundationTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    GlobalsAccessor::SetUsingEncryption(true);
    Log::OnMessage.AddListener(this,
                               [this](std::string_view message, LogType) { log.emplace_back(message); });
  }

  /// What was logged since the last call.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  static SceneObject& NewObject(const LayoutRect& place = {}) {
    return SceneManager::Persistent().AddChild("Object", place);
  }

 private:
  std::vector<std::string> log;
};
