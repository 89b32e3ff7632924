#pragma once

#include <map>
#include <string>

#include "platform/component.h"
#include "platform/picture.h"

class Graphic;
class Image;

/// Shows a player's avatar: a picture of the catalogue, or one fetched from Facebook.
class UserAvatar : public Component {
 public:
  /// The player's own avatar was set on a widget that is marked as theirs.
  static inline Event<PictureRef> RefreshAvatar;
  /// The picture is settled, also by a failure.
  Event<> OnSetAvatar;

  Image* avatar = nullptr;
  Graphic* border = nullptr;
  bool isPlayerAvatar = false;

  /// Returns the picture, or nothing while it is being fetched.
  PictureRef SetAvatar(const std::string& avatarID);
  void SetOwnAvatar(const std::string& avatarID);
  void ApplyAvatarSprite(PictureRef sprite);
  PictureRef ShownPicture() const;

 private:
  void FetchFacebookPicture(const std::string& avatarID);
  PictureRef Settle(PictureRef sprite);

  static inline std::map<std::string, PictureRef> cachedFacebookAvatars;

  std::string currentAvatarID;  // a fetch for any other is out of date
};
