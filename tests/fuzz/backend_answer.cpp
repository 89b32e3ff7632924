// The game's reading of what the backend answers: the body of every call's result and refusal, and the
// records that cloud functions and title data carry inside them. Each reader is given the whole input, and
// may refuse it only in the way that its caller expects.

#include <nlohmann/json.hpp>

#include "backend/device_id_login_list.h"
#include "backend/facebook_records.h"
#include "backend/jackpot_server_data.h"
#include "foundation/live_keno_ticket_data.h"
#include "foundation/string_extension.h"
#include "livekeno/live_keno_wire.h"
#include "lobby/bucket/bucket_handler.h"
#include "lobby/stamps/stamp_data.h"
#include "services/privacy/location_data.h"
#include "standins/backend/record_json.h"

namespace {

/// As the backend client decodes an answer: anything that it throws becomes a JsonParseError.
template <class Result>
void Decode(std::string_view body) {
  try {
    static_cast<void>(nlohmann::json::parse(body).get<Result>());
  } catch (const std::exception&) {
  }
}

/// As the Live Keno server adapter reads a function's result: a throw is a failed call, to be retried.
template <class Read>
void ReadFunctionResult(Read read, std::string_view answer) {
  try {
    static_cast<void>(read(answer));
  } catch (const std::exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  Decode<PlayFabError>(text);
  Decode<EmptyResult>(text);
  Decode<LoginResult>(text);
  Decode<GetAccountInfoResult>(text);
  Decode<GetPlayerProfileResult>(text);
  Decode<UpdateUserTitleDisplayNameResult>(text);
  Decode<GetUserDataResult>(text);
  Decode<UpdateUserDataResult>(text);
  Decode<GetTitleDataResult>(text);
  Decode<GetTimeResult>(text);
  Decode<LeaderboardResult>(text);
  Decode<ExecuteFunctionResult>(text);
  Decode<GetPhotonAuthenticationTokenResult>(text);
  Decode<GetObjectsResponse>(text);

  ReadFunctionResult(LiveKenoWire::ReadTimetable, text);
  ReadFunctionResult(LiveKenoWire::ReadOutcome, text);
  ReadFunctionResult(LiveKenoWire::ReadUserTickets, text);
  ReadFunctionResult(LiveKenoWire::ReadWinners, text);
  ReadFunctionResult(LiveKenoWire::ReadJackpotWinners, text);
  ReadFunctionResult(StringExtension::Int, text);

  // These promise to read anything without throwing.
  LiveKenoTicketData::ListFromJson(text);
  DeviceIDLoginList::FromJson(text);
  FacebookAppRequestList::FromJson(text);
  FacebookFriendData::ListFromJson(text);
  JackpotServerData::Load(text);
  GoldenBucketSettings::FromJson(text);
  StampConfig::FromJson(text);
  LocationData::Parse(text);
  return 0;
}
