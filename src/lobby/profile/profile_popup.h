#pragma once

#include <string>

#include "platform/picture.h"
#include "platform/scene_object.h"

class Image;
class Text;
class UserAvatar;
struct BasePlayerData;

/// Shows a player: the player's own profile with its editors, or another's as the backend tells it.
class ProfilePopup : public Component {
 public:
  static inline Ref<ProfilePopup> instance;
  static inline Event<> OnShow;
  static inline Event<> OnClosed;

  SceneObject* contentHolder = nullptr;
  SceneObject* activityIndicator = nullptr;
  UserAvatar* userAvatar = nullptr;
  Text* playerName = nullptr;
  SceneObject* editAvatarButton = nullptr;
  SceneObject* editNameButton = nullptr;
  Image* flag = nullptr;
  Text* joinedDaysAgo = nullptr;
  Text* biggestWinStat = nullptr;
  Text* gamesPlayedStat = nullptr;
  Text* liveJackpotsWonStat = nullptr;

  /// An empty id stands for the player's own. `avatar` is the picture that the caller shows for the player.
  static void Show(const std::string& playFabID = {}, PictureRef avatar = nullptr);
  static bool IsActive() { return instance && instance->Object().ActiveInHierarchy(); }
  void ShowDebug();
  void Hide();
  void CloseButtonPressed();
  void EditAvatarPressed();

 private:
  void OnEnable() override;
  void OnLateUpdate() override;

  void InternalShow(const std::string& playFabID, const PictureRef& avatar);
  void ShowOwnProfile();
  void LoadOtherProfileData(const std::string& playFabID, const PictureRef& avatar);
  void ShowOtherProfile(const BasePlayerData& player, const PictureRef& avatar) const;
  void UpdateName() const;
  void UpdateAvatar() const;
  void ShowFlag(PictureRef picture) const;
  void SetupStats(double biggestWin, int gamesPlayed, int liveJackpotsWon) const;
  void ShowContent(bool shown) const;

  Tracked showing;  // owns the request for the player on show, so that a late answer about another is dropped
  bool isOwnProfile = true;
  bool avatarSelectionOpen = false;
};
