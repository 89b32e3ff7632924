/*
 * Runs the real server program on a data file in a temporary folder and checks what only a whole
 * process can show: durability, exit codes, printed lines and file contents. Serve starts it and
 * learns its address, Login obtains the ticket that later calls send, and Operate runs a second
 * process on the same file. A test may kill the server and serve the file again, keeping the
 * ticket.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "driver/temporary_folder.h"
#include "server/raw_socket.h"
#include "server/server_process.h"

namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

class ServerProgram : public testing::Test {
 protected:
  void Serve() {
    // Port 0 lets the system choose a free one, so the URL must be read anew after each start.
    process.emplace(std::vector<std::string>{"--data", file, "--listen", "127.0.0.1:0"});
    url = process->AwaitUrl();
  }

  Json Call(const std::string& name, const Json& request = Json::object()) {
    const std::string response = Exchange(url, PostText(name, request.dump(), ticket));
    // The text still begins with the blank line that ends the headers; the JSON parser skips it as
    // white space.
    return Json::parse(response.substr(response.find("\r\n\r\n")));
  }

  void Login() {
    const Json login =
        Call("LoginWithAndroidDeviceID",
             {{"TitleId", "starnolia"}, {"AndroidDeviceId", "secret-device"}, {"CreateAccount", true}});
    player = login.at("PlayFabId");
    ticket = login.at("SessionTicket");
  }

  // Runs an operator command to its end and returns its exit code, 0 for success.
  int Operate(std::vector<std::string> command) {
    command.insert(command.end(), {"--data", file});
    return ServerProcess(command).Wait();
  }

  // Reads the whole folder, not just the database, because SQLite may keep recent writes in a file
  // beside it.
  std::string AllStoredBytes() const {
    std::ostringstream bytes;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      bytes << std::ifstream(entry.path()).rdbuf();
    return bytes.str();
  }

  // Declared first so that it goes last, after the server that uses its files has been killed.
  TemporaryFolder folder;
  std::string file = folder.Path() / "backend.sqlite";
  std::optional<ServerProcess> process;
  std::string url;
  std::string player;
  std::string ticket;
};

TEST_F(ServerProgram, WhatWasAnsweredSurvivesAKillAndSigtermEndsCleanly) {
  Serve();
  Login();
  const int lastDraw =
      Call("ExecuteFunction", {{"FunctionName", "GetDrawsTimetable"}})["FunctionResult"][0]["drawID"]
          .get<int>() -
      1;
  const Json askOutcome = {{"FunctionName", "GetDrawOutcome"}, {"FunctionParameter", {{"drawID", lastDraw}}}};
  const Json outcome = Call("ExecuteFunction", askOutcome).at("FunctionResult");
  Call("UpdateUserData", {{"Data", {{"SaveData", "coins"}}}});
  // SIGKILL leaves no chance to save anything, so what is read back below was stored before it was
  // answered. There is no second login: the old ticket must still work.
  process->Stop(SIGKILL);

  Serve();
  EXPECT_EQ(Call("GetUserData")["Data"]["SaveData"]["Value"], "coins");
  EXPECT_EQ(Call("ExecuteFunction", askOutcome).at("FunctionResult"), outcome);
  // An open connection that never sends anything must not hold up the ending.
  const RawSocket idle(url);
  EXPECT_EQ(process->Stop(SIGTERM), 0);
  // SQLite removes this file when the last connection closes properly.
  EXPECT_FALSE(std::filesystem::exists(file + "-wal"));
}

TEST_F(ServerProgram, NoSecretIsStoredOrPrinted) {
  Serve();
  Login();
  Call("LinkFacebookAccount", {{"AccessToken", "secret-facebook"}});
  Call("LinkApple", {{"IdentityToken", "secret-apple"}});
  const std::string chatToken = Call("GetPhotonAuthenticationToken").at("PhotonCustomAuthenticationToken");
  process->Stop(SIGKILL);

  const std::string stored = AllStoredBytes();
  // Shows that the search works on readable data; otherwise finding no secret would prove nothing.
  ASSERT_THAT(stored, HasSubstr(player));
  // The device id and both access tokens begin with "secret-", so one search covers the three.
  for (const std::string& secret : {std::string("secret-"), ticket, chatToken})
    EXPECT_EQ(stored.find(secret), stored.npos);
  EXPECT_EQ(process->ReadLine(), "");
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(ServerProgram, OperatorCommandsWorkOnAServedFile) {
  EXPECT_EQ(Operate({"ban", "ABC"}), 1);
  // A failed command must not leave a new, empty data file behind.
  EXPECT_FALSE(std::filesystem::exists(file));
  Serve();
  Login();

  // The server keeps running throughout, so its next answer has to show what another process
  // wrote.
  EXPECT_EQ(Operate({"set-title-data", "TwoStampEvent", R"({"active":true})"}), 0);
  EXPECT_EQ(Call("GetTitleData")["Data"]["TwoStampEvent"], R"({"active":true})");
  EXPECT_EQ(Operate({"set-user-data", player, "GrabEvent_FreeCoins", "150000"}), 0);
  EXPECT_EQ(Call("GetUserData")["Data"]["GrabEvent_FreeCoins"]["Value"], "150000");
  EXPECT_EQ(Operate({"ban", player}), 0);
  EXPECT_TRUE(Call("GetUserReadOnlyData")["Data"].contains("Ban"));
  EXPECT_EQ(Operate({"unban", player}), 0);
  EXPECT_FALSE(Call("GetUserReadOnlyData")["Data"].contains("Ban"));
  EXPECT_EQ(Operate({"ban", "ABC"}), 1);
  EXPECT_EQ(Operate({"set-user-data", "ABC", "key", "value"}), 1);
}

TEST_F(ServerProgram, AStartThatFailsSaysWhyInOneLine) {
  Serve();
  const std::string garbage = folder.Path() / "garbage";
  std::ofstream(garbage) << std::string(4096, 'x');
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--data", file, "--listen", url.substr(url.rfind('/') + 1)}, "in use"},
      {{"--data", file, "--listen", "127.0.0.1:70000"}, "Cannot listen"},
      {{"--data", file, "--country", "Mars"}, "not a country"},
      {{"--data", garbage}, "Cannot use the data file"},
      {{"--data", folder.Path() / "missing/backend.sqlite"}, "Cannot use the data file"},
  };
  for (const auto& [arguments, reason] : cases) {
    ServerProcess failing(arguments);
    ASSERT_THAT(failing.ReadLine(), HasSubstr(reason));
    EXPECT_EQ(failing.ReadLine(), "");
    EXPECT_EQ(failing.Wait(), 1);
  }
}

}  // namespace
