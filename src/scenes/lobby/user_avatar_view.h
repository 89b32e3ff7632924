#pragma once

#include "lobby/profile/user_avatar.h"
#include "platform/layout_rect.h"

/// A round avatar in a white ring, for a square place of a fixed size.
UserAvatar& BuildUserAvatar(SceneObject& parent, const LayoutRect& place);

/// The catalogue of avatars, which all scenes share.
SceneObject& BuildAvatarCatalogue(SceneObject& root);
