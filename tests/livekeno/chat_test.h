/*
 * Gives the chat tests their steps through the live scene: entering it from the lobby, opening the
 * window, writing, and reading the rows back. The window must exist before its rows are read, and
 * it must be open before anything is said.
 */
#pragma once

#include <algorithm>

#include "livekeno/chat/chat_entry.h"
#include "livekeno/chat/photon_chat_gui.h"
#include "livekeno/chat/photon_chat_manager.h"
#include "support/game_test.h"

class ChatTest : public GameTest {
 protected:
  static PhotonChatGUI& Chat() { return *PhotonChatGUI::instance; }

  void EnterLiveScene() {
    StartInLobby();
    ReturnToLiveScene();
  }

  // Has to begin in the lobby. Returns only when the channel is subscribed, so that messages can
  // be sent and received straight away.
  void ReturnToLiveScene() {
    Wait(1);
    WaitForButton("mode-LiveKeno");
    Tap("mode-LiveKeno");
    WaitUntil(PhotonChatManager::IsSubscribed);
    WaitForButton("chat");
    Wait(1);  // by now the stored history has been asked for
  }

  void OpenChat() {
    WaitForButton("chat");
    Tap("chat");
    Wait(0.3);
  }

  /// Each row's text, or "emote" and its number.
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const ChatEntry* row : Chat().CurrentMessages()) {
      const MessageObject& shown = row->messageObject();
      // The kind is asked first, because only the matching field may be dereferenced.
      rows.push_back(shown.isEmote() ? "emote " + *shown.emote : *shown.message);
    }
    return rows;
  }

  void WaitForRow(const std::string& row, Here here = Here::current()) {
    WaitUntil([&] { return std::ranges::count(Rows(), row) > 0; }, 15, here);
  }

  void Say(const std::string& text) {
    Tap("chat-input");
    Type(text);
    Wait(0.2);
  }
};
