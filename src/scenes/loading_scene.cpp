/*
 * Builds the cover shown during a scene change, with a picture of the destination, a loading sign
 * and some help for slow loads. The cover's animator sets the pace: one state fades the cover in,
 * the other fades it out, and both end with a call to the transition on the same object. The
 * loader is given that animator.
 */
#include "lobby/loading_scene.h"

#include "keno/game_handler.h"
#include "lobby/loader.h"
#include "scenes/kit/effects.h"
#include "scenes/lobby/loading_sign.h"
#include "scenes/mode_looks.h"
#include "scenes/scenes.h"

namespace {

/// Shows where the player is going.
SceneObject& AddDestination(SceneObject& cover) {
  // Read once, while the scene is being built, so the load target and the active mode must be set
  // by then.
  const bool toLobby = Loader::NextLoadTarget() == Loader::LoadTarget::Lobby;
  const ModeLook& look = LookOf(GameHandler::activeGameModeType);
  Kit::AddBackdrop(cover, toLobby ? "backdrops/night" : look.Backdrop());

  // An empty size is enough, since the pictures bring their own. Scaling the sign scales them all
  // about this one point.
  SceneObject& sign = cover.AddChild("Destination", At::Center({0, 110}, {}));
  if (toLobby) {
    Kit::AddImage(sign, "brand/logo", At::Size(1000, 420));
  } else {
    Kit::AddGlow(sign, look.accent.WithAlpha(0.5f), At::Center({0, 100}, {760, 760}));
    Kit::AddImage(sign, look.Emblem(), At::Center({0, 130}, {420, 420}));
    Kit::AddImage(sign, look.Logo(), At::Center({0, -170}, {624, 240}));
  }
  return sign;
}

}  // namespace

void BuildLoadingScene(SceneObject& root) {
  SceneObject& cover = Kit::AddCanvas(root, "Cover", Theme::kLoadingOrder);
  cover.blocksTaps = true;
  SceneObject& destination = AddDestination(cover);
  BuildLoadingSign(cover, {0, -290});

  auto& help = cover.Add<LoadingScene>();
  help.contactButton = &BuildContactButton(cover);
  help.tipText = &Kit::AddText(cover, "Taking a while? Check your connection, or let us know.", Theme::kBody,
                               At::Center({0, -400}, {1100, 60}))
                      .Object();

  cover.Add<LoaderTransition>();
  auto& animator = cover.Add<Animator>();
  animator.defaultState = "LoadStartAnim";
  animator.AddState("LoadStartAnim", 0.35f)
      .Fade(cover, {{0, 0}, {0.22f, 1}})
      .Scale(destination, {{0, 0.7f}, {0.35f, 1, Ease::OutBack}})
      .At(0.35f, &LoaderTransition::OnLoadAnimationStartDone);
  // Both tracks begin at 0.15 seconds, so the cover stays whole until then. The callback shares
  // the time of the last keys, when the cover is fully clear.
  animator.AddState("LoadEndAnim", 0.4f)
      .Fade(cover, {{0.15f, 1}, {0.4f, 0}})
      .Scale(destination, {{0.15f, 1}, {0.4f, 1.15f, Ease::InQuad}})
      .At(0.4f, &LoaderTransition::OnLoadAnimationFinishDone);
  root.AddChild("Loader").Add<Loader>().animator = &animator;
}
