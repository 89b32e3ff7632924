/*
 * Looks up avatar pictures by index in one shared catalogue, and passes requests for Facebook
 * pictures on to PlayFabFacebook. GlobalAvatarAsset has to set the catalogue first, since reading
 * its size without one throws.
 */
#include "lobby/profile/avatar_sprites_asset.h"

#include <algorithm>

#include "backend/playfab_facebook.h"
#include "platform/random.h"

std::optional<AvatarSpritesAsset> AvatarSpritesAsset::instance;

namespace {

int CatalogueSize() { return static_cast<int>(AvatarSpritesAsset::instance.value().baseSprites.size()); }

}  // namespace

PictureRef AvatarSpritesAsset::GetAvatarSpriteForID(int id) {
  // With 20 pictures, -1 becomes 0 and 25 becomes 19. The catalogue must hold at least one
  // picture, or the upper bound falls below the lower.
  const int index = std::clamp(id, 0, CatalogueSize() - 1);
  return instance->baseSprites[index];
}

std::string AvatarSpritesAsset::GetRandomAvatarID() {
  return std::to_string(Random::Range(0, CatalogueSize()));
}

std::vector<std::pair<PictureRef, int>> AvatarSpritesAsset::GetUnlockedAvatarsWithID() {
  std::vector<std::pair<PictureRef, int>> avatars;
  avatars.reserve(CatalogueSize());
  // The whole catalogue counts as unlocked.
  for (int id = 0; id < CatalogueSize(); ++id) avatars.emplace_back(GetAvatarSpriteForID(id), id);
  return avatars;
}

void AvatarSpritesAsset::GetFacebookProfilePicture(std::function<void(PictureRef)> onResult,
                                                   std::function<void(const std::string&)> onFailure,
                                                   const std::string& id) {
  PlayFabFacebook::GetProfilePicture(std::move(onResult), std::move(onFailure), id,
                                     FacebookProfileImageSize::Large_200px);
}
