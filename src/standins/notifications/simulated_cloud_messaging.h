#pragma once

#include <string>

#include "platform/cloud_messaging.h"
#include "platform/main_thread.h"

/// Hands out push tokens, a new one after each deletion. Nobody sends to them.
class SimulatedCloudMessaging : public CloudMessaging, public Tracked {
 public:
  void RequestToken() override {
    MainThread::Post(
        this, [this] { onTokenReceived.Invoke("simulated-push-token-" + std::to_string(generation)); });
  }
  void DeleteToken() override { ++generation; }

 private:
  int generation = 1;
};
