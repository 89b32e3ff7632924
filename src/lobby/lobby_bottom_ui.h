#pragma once

#include "platform/scene_object.h"

class Text;

/// The lobby's bottom bar: the menu with its free-gift marker, the running offer, and the settings.
class LobbyBottomUI : public Component {
 public:
  SceneObject* specialOfferHolder = nullptr;
  Text* specialOfferTimerText = nullptr;
  SceneObject* menuBubble = nullptr;

  void OnMenuPressed();
  void OnSettingsPressed();
  void OnSpecialOfferPressed();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void ShowSpecialOffer(bool shown) const { specialOfferHolder->SetActive(shown); }
  void RefreshMenuBubble() const;
};
