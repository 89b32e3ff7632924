/*
 * Builds the avatar widget and the catalogue of avatar pictures. Both use the same placeholder
 * picture, which a new widget shows until its image is given another.
 */
#include "scenes/lobby/user_avatar_view.h"

#include "lobby/profile/avatar_sprites_asset.h"
#include "platform/resources.h"
#include "scenes/kit/widgets.h"

namespace {

constexpr int kAvatarCount = 20;
constexpr std::string_view kPlaceholder = "avatars/unknown";

}  // namespace

UserAvatar& BuildUserAvatar(SceneObject& parent, const LayoutRect& place) {
  SceneObject& object = parent.AddChild("Avatar", place);
  auto& avatar = object.Add<UserAvatar>();
  avatar.avatar = &Kit::AddImage(object, kPlaceholder, At::Fill(Insets::All(1)));
  // The rim is a 24th of the place's height, rounded, but at least 2: a height of 120 gives 5,
  // while 24 would give 1 and is raised to 2.
  avatar.border = &Kit::AddPanel(object, {.radius = Theme::kPill,
                                          .rimTop = Theme::kWhite,
                                          .rimBottom = Theme::kLavender,
                                          .rimWidth = std::max(std::round(place.sizeDelta.y / 24), 2.0f)});
  return avatar;
}

SceneObject& BuildAvatarCatalogue(SceneObject& root) {
  SceneObject& object = root.AddChild("Avatars");
  AvatarSpritesAsset& catalogue = object.Add<GlobalAvatarAsset>().avatarAsset;
  catalogue.placeholderAvatar = Resources::LoadPicture(kPlaceholder);
  // A picture's index in baseSprites equals the number in its name, 0 to 19, so the order of
  // loading matters.
  for (int id = 0; id < kAvatarCount; ++id) {
    catalogue.baseSprites.push_back(Resources::LoadPicture("avatars/" + std::to_string(id)));
  }
  return object;
}
