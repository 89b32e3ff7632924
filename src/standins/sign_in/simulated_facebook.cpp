/*
 * Plays the part of the Facebook SDK on this device alone. A login asks the player for a name and
 * a phrase, and puts the name and the resulting token in the secure store, where later calls find
 * them. The user id, the profile and the portrait are worked out from these on request. Results of
 * the calls other than the login go through Answer, which posts them to the main thread, so that
 * callers aren't called back from within their own call.
 */
#include "standins/sign_in/simulated_facebook.h"

#include <array>
#include <numeric>

#include <nlohmann/json.hpp>

#include "platform/main_thread.h"
#include "platform/secure_store.h"
#include "platform/services.h"
#include "server/secrets.h"
#include "standins/sign_in/simulated_identity.h"

namespace {

constexpr const char* kTokenKey = "facebookToken";
constexpr const char* kNameKey = "facebookName";
constexpr const char* kNotSimulated = "The simulated Facebook does not offer this";

SecureStore& Keychain() { return Services::Get<SecureStore>(); }

/// Follows from the id, so that every player sees the same face.
PictureRef PortraitOf(std::string_view id) {
  static constexpr std::array kFaces{"🦊", "🐼", "🦁", "🐯", "🐸", "🐵", "🐨", "🐰", "🐻", "🐱", "🐶"};
  // The sum of the characters picks the face: for the id 12 it is 49 + 50 = 99, and 99 % 11 is 0,
  // the fox.
  const std::string face = kFaces[std::accumulate(id.begin(), id.end(), std::size_t{0}) % kFaces.size()];
  return std::make_shared<Picture>(Picture{.name = "Portraits/" + face, .size = {136, 128}, .glyph = face});
}

FacebookResult ProfileOf(const std::string& id, const std::string& name) {
  // Splits at the last blank: Anna Maria Berg gives Anna Maria and Berg. Without a blank, rfind
  // gives npos, so the whole name is the first name and the last name is empty.
  const std::size_t blank = name.rfind(' ');
  FacebookResult result{
      .ResultDictionary = {{"id", id},
                           {"first_name", name.substr(0, blank)},
                           {"last_name", blank == name.npos ? "" : name.substr(blank + 1)}}};
  result.RawResult = nlohmann::json(result.ResultDictionary).dump();
  return result;
}

}  // namespace

void SimulatedFacebook::Init(Action onComplete, std::function<void(bool)> onShown) {
  onGameShown = std::move(onShown);
  MainThread::Post(this, [this, onComplete = std::move(onComplete)] {
    initialized = true;
    onComplete();
  });
}

std::optional<FacebookAccessToken> SimulatedFacebook::CurrentAccessToken() const {
  const auto token = Keychain().Get(kTokenKey);
  if (!token) return std::nullopt;
  return FacebookAccessToken{*token, {"public_profile"}};
}

void SimulatedFacebook::RefreshCurrentAccessToken(Callback onAnswer) {
  Answer(std::move(onAnswer), {.AccessToken = CurrentAccessToken()});
}

void SimulatedFacebook::LogInWithReadPermissions(std::vector<std::string>, Callback onAnswer) {
  onGameShown(false);
  SimulatedIdentity::Ask("Facebook", [this, onAnswer](const std::optional<SimulatedIdentity>& identity) {
    onGameShown(true);
    if (!identity) return onAnswer({.Cancelled = true});
    Keychain().Set(kNameKey, identity->name);
    // Stored last, and removed first in LogOut, because the token alone decides whether somebody
    // is logged in; a token is thus not left without its name.
    Keychain().Set(kTokenKey, identity->token);
    onAnswer({.AccessToken = CurrentAccessToken()});
  });
}

void SimulatedFacebook::LogOut() {
  Keychain().Remove(kTokenKey);
  Keychain().Remove(kNameKey);
}

void SimulatedFacebook::API(const std::string& query, Method method, Callback onAnswer) {
  Answer(std::move(onAnswer), method == Method::Get ? Get(query) : FacebookResult{.Error = kNotSimulated});
}

FacebookResult SimulatedFacebook::Get(std::string_view query) const {
  if (query.starts_with('/')) query.remove_prefix(1);
  // /me/picture?type=large becomes me/picture, and then the id me. Without a question mark or a
  // slash, find gives npos and substr takes everything.
  const std::string_view path = query.substr(0, query.find('?'));
  const auto token = CurrentAccessToken();
  const std::string ownId = token ? server::FacebookUserId(token->TokenString) : "";
  std::string id(path.substr(0, path.find('/')));
  if (id == "me") id = ownId;

  // With no token, me has become an empty id.
  if (id.empty()) return {.Error = "Nobody is logged in"};
  if (path.ends_with("/picture")) return {.Texture = PortraitOf(id)};
  if (path.ends_with("/friends")) return {.RawResult = R"({"data":[]})"};
  // Portraits follow from any id, but a name is known only for the player's own.
  if (id != ownId) return {.Error = kNotSimulated};
  return ProfileOf(id, Keychain().Get(kNameKey).value_or(""));
}

void SimulatedFacebook::AppRequest(const FacebookAppRequest&, Callback onAnswer) {
  Answer(std::move(onAnswer), {.Error = kNotSimulated});
}

void SimulatedFacebook::FeedShare(const std::string&, const std::string&, Callback onAnswer) {
  Answer(std::move(onAnswer), {.Error = kNotSimulated});
}

void SimulatedFacebook::Answer(Callback onAnswer, FacebookResult result) {
  MainThread::Post(this, std::bind_front(std::move(onAnswer), std::move(result)));
}
