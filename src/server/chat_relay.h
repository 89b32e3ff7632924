#pragma once

#include <unordered_map>
#include <vector>

#include "server/chat_connection.h"
#include "server/database.h"
#include "server/fields.h"

namespace server {

/// The Live Keno channel: who listens, what was said, and who may say what.
class ChatRelay {
 public:
  ChatRelay(Database& db, const Clock& clock) : db(db), clock(clock) {}

  std::unique_ptr<ChatConnection> Connect(ChatSink sink);

 private:
  class Peer;

  void Subscribe(Peer& peer);
  void Unsubscribe(Peer& peer);
  void Publish(const Peer& peer, const std::string& payload);
  /// Refuses a payload that the sender may not publish, and remembers a new one.
  void Admit(const std::string& sender, const std::string& payload);
  void SendHistory(const Peer& peer);
  void AnnouncePresence(const char* event, const std::string& player);
  void Broadcast(const Json& frame);

  Database& db;
  const Clock& clock;
  std::vector<Peer*> subscribers;
  /// A player on two devices counts once.
  std::unordered_map<std::string, int> subscriptionsByPlayer;
};

}  // namespace server
