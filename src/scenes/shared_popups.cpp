#include "scenes/shared_popups.h"

#include "scenes/lobby/got_coins_overlay_view.h"

void AddSharedPopups(SceneObject& canvas, SceneRegistry& registry) {
  registry.Register(BuildGotCoinsOverlay(canvas));
}
