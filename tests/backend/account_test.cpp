/*
 * Plays the account flows through the buttons and dialogues, and reads or changes the user data
 * behind them. Connect puts a Line between the game and the embedded backend: each call goes
 * through its hook, which counts it and then cuts, feigns or forwards it. The hook looks at the
 * test's sets on each call, so a test can change them while the game runs.
 */
#include "backend/account_test.h"

#include <nlohmann/json.hpp>

#include "backend/backend.h"
#include "backend/delete_account_popup.h"
#include "backend/playfab_data_sync.h"
#include "backend/playfab_dictionary_serializer.h"
#include "backend/playfab_user_data.h"
#include "platform/main_thread.h"
#include "server/core.h"
#include "standins/backend/provide_backend.h"

namespace {

// Hands each call to the hook together with the real transport, so the hook decides whether the
// backend hears of it.
struct Line : BackendTransport {
  using Hook = std::function<void(BackendTransport& real, BackendCall, Http::Callback)>;

  Line(std::unique_ptr<BackendTransport> real, Hook hook) : real(std::move(real)), hook(std::move(hook)) {}
  void Send(BackendCall call, Http::Callback onAnswer) override { hook(*real, call, onAnswer); }

  std::unique_ptr<BackendTransport> real;
  Hook hook;
};

}  // namespace

void AccountTest::StartAgain() {
  Start();
  WaitForButton("mode-Classic");
}

void AccountTest::PressInSettings(std::string_view button) {
  // The settings may still be open from an earlier press, and then the button can be tapped at
  // once.
  if (!CanTap(button)) Tap("settings");
  Wait(0.5);
  Tap(button);
}

void AccountTest::SignInAs(const std::string& name, const std::string& phrase) {
  WaitForButton("sign-in-name");
  Wait(0.5);
  for (const auto& [field, text] : {std::pair{"sign-in-name", name}, {"sign-in-phrase", phrase}}) {
    // Checked before each field, so the dialogue must refuse both an empty form and one with only
    // a name.
    EXPECT_FALSE(CanTap("sign-in-confirm"));
    Tap(field);
    Type(text);
  }
  WaitForButton("sign-in-confirm");
  Tap("sign-in-confirm");
}

void AccountTest::DeleteAccount() {
  DeleteAccountPopup::Show();
  Wait(0.3);
  Tap("delete");
  // The same button confirms twice: after the first tap it is out of reach until the warning
  // appears.
  EXPECT_FALSE(CanTap("delete"));
  WaitForText("gone permanently");
  Tap("delete");
  WaitUntil([] { return !DeleteAccountPopup::instance->SceneObjectActive(); });
}

GetUserDataResult AccountTest::Cloud() {
  RunFrames(2);  // an upload leaves at the end of its frame
  std::optional<GetUserDataResult> answer;
  Backend().GetUserData({}, {this, [&](const GetUserDataResult& result) { answer = result; }});
  WaitUntil([&] { return answer.has_value(); }, 5);
  return *answer;
}

std::string AccountTest::InCloud(std::string_view key) {
  return FindInSave(PlayFabDataSync::DeserializeActualSaveData(Cloud()), key).value_or("");
}

void AccountTest::LoseSettingsFile() const {
  ASSERT_TRUE(std::filesystem::remove(options.profile / "settings.sqlite"));
  // SQLite can keep committed changes in the -wal file, so it has to go too. Either file may be
  // absent, which remove accepts.
  for (const char* journal : {"settings.sqlite-wal", "settings.sqlite-shm"}) {
    std::filesystem::remove(options.profile / journal);
  }
}

void EmbeddedAccountTest::Connect() {
  Boot();
  const auto hook = [this](BackendTransport& real, BackendCall call, Http::Callback onAnswer) {
    // Cloud functions are told apart by the FunctionName in the body; other calls go by their own
    // name.
    const std::string name = nlohmann::json::parse(call.body).value("FunctionName", call.name);
    // Counted before any cut, so calls that never arrive are included.
    ++sent[name];
    const auto fail = [onAnswer] { onAnswer({.error = "The line is cut"}); };
    // The failure is posted instead of called inside Send. This set is asked first, so it wins
    // over the other two.
    if (unreachable.contains(name)) return MainThread::Post({}, fail);
    if (feigned.contains(name)) {
      return MainThread::Post({}, [onAnswer] { onAnswer({.status = 200, .body = "{}"}); });
    }
    // The backend does carry out this call, but the game is told that it failed.
    if (unanswered.contains(name)) onAnswer = [fail](const HttpResponse&) { fail(); };
    real.Send(std::move(call), std::move(onAnswer));
  };
  // The data file lies beside the profile folder, so switching to a sibling profile keeps the same
  // backend.
  ProvideEmbeddedBackend({.dataFile = options.profile.parent_path() / "backend.sqlite", .country = "US"},
                         [hook](auto real) { return std::make_unique<Line>(std::move(real), hook); });
}

void EmbeddedAccountTest::SaveElsewhere(const std::string& cash, DateTime time) {
  auto save =
      nlohmann::ordered_json::parse(LocalSaveSerializer::ToJson(LocalSaveSerializer::SerializeLocalSave()));
  save["CASH"] = cash;
  save["LAST_TIME_UPLOADED"] = time.ToString();
  // Written straight into the server's core, past the Line, so these changes are not counted in
  // `sent`. The time goes both into the save and into its own entry, so the two agree.
  auto& core = Services::Get<server::Core>();
  core.SetUserData(PlayFabUserData::PlayFabId, "SaveData", save.dump());
  core.SetUserData(PlayFabUserData::PlayFabId, "LAST_TIME_SAVED", time.ToString());
  core.SetUserData(PlayFabUserData::PlayFabId, "DeviceId", "another device");
}
