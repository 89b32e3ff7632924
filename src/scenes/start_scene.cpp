/*
 * Assembles the first scene: the registry, the services that outlast it, the title screen with
 * mascots and logo, the merge dialogue, and the objects that handle login and start. The registry
 * is added before the services and the views, and the login handler before Startscene, which is
 * given a pointer to it.
 */
#include "backend/apple_sign_in_handler.h"
#include "backend/login_handler.h"
#include "foundation/haptic_feedback_controller.h"
#include "foundation/qb_network.h"
#include "foundation/routine_helper.h"
#include "foundation/singleton.h"
#include "livekeno/chat/photon_chat_manager.h"
#include "lobby/scene_registry.h"
#include "lobby/startscene.h"
#include "scenes/backend/merge_view.h"
#include "scenes/backend/sign_in_dialogue.h"
#include "scenes/foundation/coin_widgets.h"
#include "scenes/kit/effects.h"
#include "scenes/lobby/loading_sign.h"
#include "scenes/mode_looks.h"
#include "scenes/scenes.h"
#include "scenes/services/service_objects.h"

namespace {

/// What lives for the whole process; each keeps itself across scene loads.
void AddServices(SceneObject& root) {
  root.AddChild("Routines").Add<RoutineHelper>();
  root.AddChild("Network").Add<QBNetwork>();
  root.AddChild("Haptics").Add<HapticFeedbackController>();
  root.AddChild("AudioPlayer").Add<AudioPlayerSingleton>();
  root.AddChild("InputDispatcher").Add<SingletonInputDispatcher>();
  root.AddChild("AppleSignIn").Add<AppleSignInHandler>();
  root.AddChild("Chat").Add<PhotonChatManager>();
  BuildSignInDialogue(root);
  BuildCoinExplosionPooler(root);
  AddPlatformServices(root);
}

void AddMascot(SceneObject& screen, GameModeType mode, Vec2 position, float size, float tilt) {
  SceneObject& mascot =
      Kit::AddImage(screen, LookOf(mode).Emblem(), At::Center(position, {size, size})).Object();
  mascot.rotation = tilt;
  // The last argument follows the size, 3 for a mascot of 300 and 2.4 for one of 240, so the four
  // mascots, which all differ in size, do not move alike.
  Kit::Bob(mascot, 14, size / 100);
}

}  // namespace

void BuildStartScene(SceneObject& root) {
  auto& registry = root.AddChild("Registry").Add<StartsceneInstanceHandler>();
  AddServices(root);

  SceneObject& screen = Kit::AddCanvas(root, "Screen", Theme::kScreenOrder);
  Kit::AddBackdrop(screen, "backdrops/night");
  Kit::AddRays(screen, Theme::kPink.WithAlpha(0.7f), At::Center({0, 110}, {1100, 1100}));
  // The mascots stand in mirrored pairs: the same height, opposite x and opposite tilt, such as
  // -700 with 8 against 700 with -8.
  AddMascot(screen, GameModeType::Vidirir, {-700, 230}, 300, 8);
  AddMascot(screen, GameModeType::Dizovezuz, {-620, -120}, 240, -6);
  AddMascot(screen, GameModeType::TripleTrouble, {700, 230}, 320, -8);
  AddMascot(screen, GameModeType::Power, {620, -120}, 260, 6);
  SceneObject& logo = Kit::AddImage(screen, "brand/logo", At::Center({0, 110}, {1000, 420})).Object();
  Kit::AddSparkles(logo, At::Fill(Insets::All(40)), 7);
  BuildLoadingSign(screen, {0, -270});
  BuildContactButton(screen);

  // The dialogue gets a canvas of its own at order 10, above the screen at order 0, so the logo
  // and mascots cannot cover it.
  registry.Register(BuildMergeDialogue(Kit::AddCanvas(root, "Popups", Theme::kPopupOrder)));

  auto& login = root.AddChild("Login").Add<LoginHandler>();
  auto& start = root.AddChild("Startscene").Add<Startscene>();
  // Startscene is created without its login handler and text, so its constructor cannot use them;
  // they are filled in here.
  start.startscenePlayfabLogin = &login;
  // The text starts empty in the bottom left corner, and Startscene holds the pointer through
  // which it can be filled.
  start.playfabIDText =
      &Kit::AddText(screen, "", Theme::kCaption, At::BottomLeft({Theme::kMargin, 40}, {600, 80}))
           .Align(HorizontalAlign::Left, VerticalAlign::Bottom);
}
