#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_manager.h"
#include "platform/screen.h"

/// A bare engine with one canvas, on which a unit is a pixel.
class EngineTest : public testing::Test {
 protected:
  EngineTest() { Screen::Resize(1920, 1080); }
  void TearDown() override { EXPECT_EQ(Log::FaultCount() - faultsBefore, expectedFaults); }

  void RunFrames(int count = 1, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) engine.RunFrame(seconds);
  }

  const int faultsBefore = Log::FaultCount();
  int expectedFaults = 0;
  std::vector<std::string> log;  // outlives the engine, whose end still calls back
  Engine engine;
  SceneObject& canvas = SceneManager::Persistent().AddChild("Canvas").Add<Canvas>().Object();
};
