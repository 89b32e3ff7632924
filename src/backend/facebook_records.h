/*
 * Holds the records that the Graph answers are read into, for app requests and for friends. Their
 * members are texts as received, with no conversion of times or ids.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend_client.h"
#include "platform/picture.h"

/// The records of Facebook's Graph.
namespace FacebookGraph {

struct FBUser {
  std::string Name;
  std::string Id;
};

struct App {
  std::string Category;
  std::string Link;
  std::string Name;
  std::string Id;
};

struct AppRequest {
  App Application;
  std::string CreatedTime;
  FBUser From;
  std::string Message;
  FBUser To;
  std::string Id;
};

// Marks the two ends of a page, for asking for the pages next to it. Both are empty if the answer
// has no paging.
struct Cursors {
  std::string Before;
  std::string After;
};

struct Paging {
  FacebookGraph::Cursors Cursors;
};

}  // namespace FacebookGraph

struct FacebookAppRequestList {
  std::vector<FacebookGraph::AppRequest> Requests;
  FacebookGraph::Paging Paging;

  /// Whatever is missing or unreadable stays empty.
  static FacebookAppRequestList FromJson(std::string_view json);
};

struct FacebookFriendData {
  // Takes the id first, whereas FBUser starts with the name; both are strings, so swapped
  // arguments would still compile.
  FacebookFriendData(std::string id, std::string name) : UserName(std::move(name)), Id(std::move(id)) {}
  FacebookFriendData(const FacebookGraph::FBUser& user) : FacebookFriendData(user.Id, user.Name) {}

  std::string UserName;
  std::string Id;

  /// Reads the answer to a request for friends.
  static std::vector<FacebookFriendData> ListFromJson(std::string_view json);
  void GetProfilePicture(std::function<void(const PictureRef&)> onReceived, ErrorCallback onError) const;
};
