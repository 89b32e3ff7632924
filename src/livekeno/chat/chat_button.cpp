/*
 * Recomputes on each update whether the chat button can be pressed. The positions and the chat's
 * state are read afresh, while the bottom bar is tracked through its show and hide events.
 */
#include "livekeno/chat/chat_button.h"

#include "livekeno/chat/photon_chat_gui.h"
#include "livekeno/draw_finished_bottom_ui.h"
#include "platform/button.h"
#include "platform/scene_object.h"

void ChatButton::OnEnable() {
  ListenWhileEnabled(DrawFinishedBottomUI::DrawFinishedBottomUIShow, [this] { bottomBarVisible = true; });
  ListenWhileEnabled(DrawFinishedBottomUI::DrawFinishedBottomUIHide, [this] { bottomBarVisible = false; });
}

void ChatButton::OnUpdate() {
  // Equal x positions count as covered.
  const bool isClear = chatTransform->WorldPosition().x > ticketTransform->WorldPosition().x;
  button->SetInteractable(isClear && !bottomBarVisible && PhotonChatGUI::isActive());
}
