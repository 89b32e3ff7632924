/*
 * Reads Facebook's JSON answers into plain records without throwing on malformed text or missing
 * members. Parse, Member and TextAt pass a failure on as an empty value, so the readers above them
 * need no checks of their own.
 */
#include "backend/facebook_records.h"

#include <nlohmann/json.hpp>

#include "backend/backend.h"
#include "backend/playfab_facebook.h"

namespace {

using Json = nlohmann::json;

Json Member(const Json& json, const std::string& path) {
  // A path may lead through several levels: "paging/cursors/before" becomes the pointer
  // "/paging/cursors/before", and a gap at any level gives null.
  const Json::json_pointer pointer("/" + path);
  return json.contains(pointer) ? json.at(pointer) : Json();
}

std::string TextAt(const Json& json, const std::string& path) {
  const Json member = Member(json, path);
  // A number or null in place of a text also reads as empty.
  return member.is_string() ? member.get<std::string>() : "";
}

// Malformed text gives a discarded value, in which Member finds nothing.
Json Parse(std::string_view json) { return Json::parse(json, nullptr, /*allow_exceptions=*/false); }

FacebookGraph::FBUser ReadUser(const Json& user) { return {TextAt(user, "name"), TextAt(user, "id")}; }

FacebookGraph::AppRequest ReadRequest(const Json& request) {
  const Json app = Member(request, "application");
  // The values are matched to the fields by position, so their order must follow the declarations
  // of App and AppRequest.
  return {{TextAt(app, "category"), TextAt(app, "link"), TextAt(app, "name"), TextAt(app, "id")},
          TextAt(request, "created_time"),
          ReadUser(Member(request, "from")),
          TextAt(request, "message"),
          ReadUser(Member(request, "to")),
          TextAt(request, "id")};
}

}  // namespace

FacebookAppRequestList FacebookAppRequestList::FromJson(std::string_view json) {
  const Json page = Parse(json);
  FacebookAppRequestList list{
      .Paging = {{TextAt(page, "paging/cursors/before"), TextAt(page, "paging/cursors/after")}}};
  // A missing "data" is null, over which the loop runs zero times.
  for (const Json& request : Member(page, "data")) list.Requests.push_back(ReadRequest(request));
  return list;
}

std::vector<FacebookFriendData> FacebookFriendData::ListFromJson(std::string_view json) {
  std::vector<FacebookFriendData> friends;
  for (const Json& user : Member(Parse(json), "data")) friends.emplace_back(ReadUser(user));
  return friends;
}

void FacebookFriendData::GetProfilePicture(std::function<void(const PictureRef&)> onReceived,
                                           ErrorCallback onError) const {
  const auto fail = [onError](const std::string& text) {
    // The picture request fails with a bare text, which is wrapped here to fit the error type that
    // callers of the backend expect.
    CallIfSet(onError, PlayFabError{PlayFabErrorCode::FacebookAPIError, text});
  };
  PlayFabFacebook::GetProfilePicture(std::move(onReceived), fail, Id, FacebookProfileImageSize::Large_200px);
}
