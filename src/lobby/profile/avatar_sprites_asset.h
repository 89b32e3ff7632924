#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/picture.h"

/// The catalogue of avatars. An avatar's id is its index, as text.
struct AvatarSpritesAsset {
  static std::optional<AvatarSpritesAsset> instance;

  std::vector<PictureRef> baseSprites;
  PictureRef placeholderAvatar;  ///< For a Facebook picture that can't be had.

  /// The nearest picture for an index outside the catalogue.
  static PictureRef GetAvatarSpriteForID(int id);
  static std::string GetRandomAvatarID();
  static std::vector<std::pair<PictureRef, int>> GetUnlockedAvatarsWithID();
  static void GetFacebookProfilePicture(std::function<void(PictureRef)> onResult,
                                        std::function<void(const std::string& error)> onFailure,
                                        const std::string& id);
  static bool InvalidAwsAvatar(std::string_view avatar) {
    return avatar.empty() || avatar == "null" || avatar == "undefined";
  }
};

/// Makes its catalogue the one in use.
class GlobalAvatarAsset : public Component {
 public:
  AvatarSpritesAsset avatarAsset;

 private:
  void OnCreate() override { AvatarSpritesAsset::instance = avatarAsset; }
};
