/*
 * Gives the tests of selling and giving their shared steps, from pressing a buy button to reading
 * what was saved. Buy ends at the store's confirmation and Collect takes the reward overlay from
 * there; a stamp card, where one follows, needs CloseStampCard before the screen behind can be
 * used.
 */
#include "lobby/selling_test.h"

#include <algorithm>

#include "backend/playfab_dictionary_serializer.h"
#include "backend/playfab_user_data.h"
#include "lobby/offers/grab_playfab_event.h"
#include "lobby/stamps/ui_stamp_popup.h"
#include "platform/services.h"
#include "server/core.h"

void SellingTest::Return() {
  Start();
  WaitForScene("Lobby");
  Wait(1);
}

void SellingTest::TapWhenShown(std::string_view button, Here here) {
  WaitForButton(button, 20, here);
  Wait(0.3);  // a popup is still scaling in
  Tap(button, here);
}

void SellingTest::Buy(std::string_view button, Here here) {
  TapWhenShown(button, here);
  TapWhenShown("store-confirm", here);
}

CoinAnimType SellingTest::Collect(Here here) {
  WaitForButton("continue", 20, here);
  const auto& animations = GotCoinsOverlay::instance->coinGains;
  // The position of the first active animation is its CoinAnimType, so the list and the enum must
  // keep the same order. It is looked up before the tap, which ends the overlay.
  const auto playing = std::ranges::find_if(animations, &SceneObject::ActiveSelf);
  Tap("continue", here);
  return static_cast<CoinAnimType>(playing - animations.begin());
}

void SellingTest::CloseStampCard(Here here) {
  WaitUntil(&UIStampPopup::IsActive, 1, here);
  TapWhenShown("close", here);
}

void SellingTest::Send(const std::string& key, const std::string& value) {
  Services::Get<server::Core>().SetUserData(PlayFabUserData::PlayFabId, key, value);
  ComeBack();
}

void SellingTest::ComeBack() {
  Away(30);
  Wait(2);
}

std::string SellingTest::OnBackend(const std::string& key) {
  std::optional<std::string> value;
  // The answer comes in a later frame and is written to a local variable, so the wait below must
  // finish before this method returns.
  GrabPlayfabEvent::GrabEvent(key, {this, [&](const std::string& answer) { value = answer; }});
  WaitUntil([&] { return value.has_value(); });
  return *value;
}

double SellingTest::UploadedCash() {
  const SaveMap save = PlayfabDictionarySerializer::DeserializeJson(OnBackend("SaveData")).value();
  return std::stod(FindInSave(save, "CASH").value());
}
