/*
 * Turns a name and a phrase into an Apple credential: the prompt's identity supplies the token,
 * and the user id is the first 24 characters of a digest made from it. The answer isn't given at
 * once but waits in the manager until Update is called.
 */
#include "standins/sign_in/simulated_apple.h"

#include <vector>

#include "platform/device.h"
#include "platform/event.h"
#include "platform/services.h"
#include "server/secrets.h"
#include "standins/sign_in/simulated_identity.h"

namespace {

constexpr std::size_t kUserIdLength = 24;

class Manager : public AppleAuthManager, public Tracked {
 public:
  void LoginWithAppleId(Callback onAnswer) override {
    const auto queue = [this, onAnswer](const std::optional<SimulatedIdentity>& identity) {
      std::optional<AppleIdCredential> credential;
      if (identity) {
        credential = {server::Digest("user of " + identity->token).substr(0, kUserIdLength), identity->token};
      }
      answers.emplace_back(std::bind_front(onAnswer, credential));
    };
    SimulatedIdentity::Ask("Apple", Owner(this).Bind(queue));
  }

  void Update() override {
    // The answers are taken out of the list before they are delivered, so none comes twice.
    for (const Action& deliver : std::exchange(answers, {})) deliver();
  }

 private:
  std::vector<Action> answers;
};

}  // namespace

bool SimulatedApple::IsCurrentPlatformSupported() const {
  return Services::Get<Device>().info.platform == DevicePlatform::IOS;
}

std::unique_ptr<AppleAuthManager> SimulatedApple::CreateManager() { return std::make_unique<Manager>(); }
