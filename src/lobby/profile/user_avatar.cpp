/*
 * Puts a picture on an avatar widget from an id or from a ready picture. Catalogue ids and cached
 * Facebook pictures settle at once; others are fetched and settle later. The cache is shared by
 * all widgets, while currentAvatarID belongs to one and tells whether a late answer still counts.
 */
#include "lobby/profile/user_avatar.h"

#include "backend/playfab_user_data.h"
#include "foundation/log_manager.h"
#include "foundation/string_extension.h"
#include "lobby/profile/avatar_sprites_asset.h"
#include "platform/image.h"

PictureRef UserAvatar::SetAvatar(const std::string& avatarID) {
  currentAvatarID = avatarID;
  if (!PlayFabUserData::AvatarIsFacebookImage(avatarID)) {
    // An id that is not a number shows picture 0.
    const int index = StringExtension::IsInt(avatarID) ? StringExtension::Int(avatarID) : 0;
    return Settle(AvatarSpritesAsset::GetAvatarSpriteForID(index));
  }
  if (const auto cached = cachedFacebookAvatars.find(avatarID); cached != cachedFacebookAvatars.end()) {
    return Settle(cached->second);
  }
  try {
    FetchFacebookPicture(avatarID);
    return nullptr;
  } catch (const std::exception& error) {
    LogManager::Log(std::string("SetAvatar Exception: ") + error.what());
    return Settle(AvatarSpritesAsset::GetAvatarSpriteForID(0));
  }
}

void UserAvatar::FetchFacebookPicture(const std::string& avatarID) {
  const auto settle = [this, avatarID](const PictureRef& sprite) {
    // An answer for an outdated id settles on the picture already shown, so OnSetAvatar still
    // fires but the widget does not change.
    Settle(sprite && currentAvatarID == avatarID ? sprite : ShownPicture());
  };
  AvatarSpritesAsset::GetFacebookProfilePicture(
      Owner(this).Bind([settle, avatarID](const PictureRef& sprite) {
        // Cached even when this widget has moved on. A failure's placeholder is not cached, so the
        // next SetAvatar tries again.
        if (sprite) cachedFacebookAvatars.try_emplace(avatarID, sprite);
        settle(sprite);
      }),
      Owner(this).Bind(
          [settle](const std::string&) { settle(AvatarSpritesAsset::instance->placeholderAvatar); }),
      avatarID);
}

PictureRef UserAvatar::Settle(PictureRef sprite) {
  avatar->picture = sprite;
  OnSetAvatar.Invoke();
  return sprite;
}

void UserAvatar::SetOwnAvatar(const std::string& avatarID) {
  const PictureRef sprite = SetAvatar(avatarID);
  // Listeners receive null while a fetch is under way.
  if (isPlayerAvatar) RefreshAvatar.Invoke(sprite);
}

void UserAvatar::ApplyAvatarSprite(PictureRef sprite) {
  // Makes a fetch still under way outdated, or it would replace this picture.
  currentAvatarID.clear();
  avatar->picture = std::move(sprite);
}

PictureRef UserAvatar::ShownPicture() const { return avatar->picture; }
