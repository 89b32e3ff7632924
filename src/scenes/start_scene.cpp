#include "platform/config.h"
#include "scenes/kit/effects.h"
#include "scenes/scenes.h"

void BuildStartScene(SceneObject& root) {
  SceneObject& screen = Kit::AddCanvas(root, "Screen", Theme::kScreenOrder);
  Kit::AddBackdrop(screen, "backdrops/night");
  Kit::AddImage(screen, "brand/logo", At::Center({0, 110}, {1000, 420}));
  Kit::AddSpinner(screen, At::Center({0, -260}, {96, 96}));
  Kit::AddText(screen, "v" + std::string(Config::AppVersion()), Theme::kCaption,
               At::BottomLeft({48, 32}, {200, 80}));
}
