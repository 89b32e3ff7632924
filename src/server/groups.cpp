/*
 * Keeps group membership and each group's named JSON objects in two tables, group_members and
 * group_objects. Reading and writing objects both start with one membership check, which turns the
 * request's Entity into a group id. The limits are checked by counting rows after the write, so
 * they hold only if the writes of a call that throws are rolled back.
 */
#include "server/groups.h"

namespace server {
namespace {

using enum PlayFabErrorCode;

// The result must outlive `entity`, which is a local that merely points to the request's JSON.
const std::string& JoinedGroup(const Call& call) {
  const Fields entity = call.fields.Object("Entity");
  Require(entity.Text("Type") == "group", "Only groups have objects");
  const std::string& group = entity.Text("Id");
  Require(call.db.Exists("SELECT 1 FROM group_members WHERE player = ? AND group_id = ?", call.player, group),
          "Not a member of the group", NotAuthorized);
  return group;
}

// The escaped text wins when both forms are present. It is parsed here, so both forms reach the
// table as the same kind of JSON. A null DataObject counts as missing and is refused.
Json DataOf(const Fields& object) {
  if (object.Has("EscapedDataObject"))
    return ParseJson(object.Text("EscapedDataObject", limits::kObjectBytes));
  Require(object.Has("DataObject"), "An object has no data");
  return object.Raw().at("DataObject");
}

}  // namespace

JsonText AddUserToGroup(const Call& call) {
  call.db.Execute("INSERT OR IGNORE INTO group_members VALUES(?, ?)", call.player,
                  call.fields.Text("groupID"));
  // With a limit of 8, the ninth group is inserted, counted and then refused.
  Require(call.db.Int("SELECT COUNT(*) FROM group_members WHERE player = ?", call.player) <=
              limits::kGroupsPerPlayer,
          "Too many groups", DataLengthExceeded);
  return Json(true);
}

JsonText GetObjects(const Call& call) {
  Json objects = Json::object();
  for (const auto& [name, json] : call.db.Rows<std::string, std::string>(
           "SELECT name, json FROM group_objects WHERE group_id = ?", JoinedGroup(call))) {
    objects[name] = {{"ObjectName", name}, {"DataObject", Json::parse(json)}};
  }
  return Json{{"Objects", std::move(objects)}};
}

JsonText SetObjects(const Call& call) {
  const std::string& group = JoinedGroup(call);
  for (const Json& element : call.fields.Array("Objects")) {
    const Fields object(element);
    const std::string json = DataOf(object).dump();
    // Measures the JSON as it will be stored, after dump() has written it without extra
    // whitespace.
    Require(json.size() <= limits::kObjectBytes, "An object is too large", DataLengthExceeded);
    call.db.Execute("REPLACE INTO group_objects VALUES(?, ?, ?)", group, object.Text("ObjectName"), json);
  }
  // Counted once after the loop, so a group at its limit of 16 can still replace its objects by
  // name.
  Require(
      call.db.Int("SELECT COUNT(*) FROM group_objects WHERE group_id = ?", group) <= limits::kObjectsPerGroup,
      "Too many objects", DataLengthExceeded);
  return EmptyResult();
}

}  // namespace server
