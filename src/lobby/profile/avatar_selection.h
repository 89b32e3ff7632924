#pragma once

#include <string>

#include "platform/color.h"
#include "platform/picture.h"
#include "platform/scene_object.h"

class UserAvatar;

/// The avatar picker. What is selected when it closes is saved.
class AvatarSelection : public Component {
 public:
  static inline Ref<AvatarSelection> instance;
  static inline Event<> OnAvatarChanged;
  static inline Event<> OnOpen;
  static inline Event<> OnClosed;

  SceneObject* overlay = nullptr;
  SceneObject* viewport = nullptr;
  /// The scrolling parent of the buttons. It fits its width to them, and has its pivot on its left.
  SceneObject* grid = nullptr;
  /// One button: a `Button`, with a `UserAvatar` below it.
  Template avatarPlayerPref;
  Color activeBorderColor;

  static void Show() { instance->InternalShow({}); }
  static void ShowWithPreSelected(int id) { instance->InternalShow(std::to_string(id)); }
  void CloseButtonPressed();

 private:
  void InternalShow(std::string preSelectedID);
  void AddAvatarButton(PictureRef picture, const std::string& id, bool selected);
  void AvatarButtonPressed(UserAvatar& button, const std::string& id);
  void Highlight(UserAvatar& button);
  void JumpToSelectedAvatar() const;

  UserAvatar* selectedAvatar = nullptr;
  std::string selectedAvatarID;  // empty for no change
};
