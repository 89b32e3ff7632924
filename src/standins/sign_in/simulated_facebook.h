#pragma once

#include "platform/facebook_sdk.h"

/// A Facebook in which a name and a phrase make an account. It knows no friends and sends nothing anywhere.
class SimulatedFacebook : public FacebookSdk, public Tracked {
 public:
  bool IsInitialized() const override { return initialized; }
  void Init(Action onComplete, std::function<void(bool)> onShown) override;
  void ActivateApp() override {}

  std::optional<FacebookAccessToken> CurrentAccessToken() const override;
  void RefreshCurrentAccessToken(Callback onAnswer) override;
  void LogInWithReadPermissions(std::vector<std::string> permissions, Callback onAnswer) override;
  void LogOut() override;

  void API(const std::string& query, Method method, Callback onAnswer) override;
  void AppRequest(const FacebookAppRequest& request, Callback onAnswer) override;
  void FeedShare(const std::string& toId, const std::string& link, Callback onAnswer) override;

 private:
  FacebookResult Get(std::string_view query) const;
  void Answer(Callback onAnswer, FacebookResult result);

  std::function<void(bool)> onGameShown = [](bool) {};
  bool initialized = false;
};
