/*
 * Builds the top bar and puts GameTopUI on the bar's own object, which is how callers get from the
 * returned component to the bar. Menu and settings clicks go to that component, while home plays
 * its sound and loads the lobby from a lambda here.
 */
#include "scenes/keno/game_top_bar.h"

#include "foundation/audio_names.h"
#include "keno/game_top_ui.h"
#include "lobby/loader.h"
#include "platform/audio.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"

GameTopUI& BuildGameTopBar(SceneObject& parent) {
  constexpr Vec2 kSize = Theme::kIconButtonSize;
  SceneObject& bar = Kit::AddTopBar(parent);
  auto& top = bar.Add<GameTopUI>();

  top.homeButton = Kit::AddIconButton(bar, "home", "home", At::Left({Theme::kGap, 0}, kSize))
                       .OnClick(top,
                                [] {
                                  Audio::Play(AudioNames::ButtonTap);
                                  Loader::GoTo(Loader::LoadTarget::Lobby);
                                })
                       .button;

  // Counted back from `kTopBarLeftButtons`, the button ends one gap short of where callers may
  // begin their own displays.
  Kit::ButtonSkin& menu = Kit::AddIconButton(
      bar, "menu", "menu", At::Left({kTopBarLeftButtons - Theme::kGap - kSize.x, 0}, kSize));
  top.menuButton = menu.OnClick(top, &GameTopUI::OnMenuPressed).button;
  // AddBadge returns the text, so its parent is stored: hiding the bubble then takes the whole
  // badge away, not just the "!".
  top.menuBubble = Kit::AddBadge(*menu.face, "!", At::TopRight({10, 8}, {38, 38})).Object().Parent();
  Kit::Pulse(*top.menuBubble, 1.15f);

  top.settingsButton = Kit::AddIconButton(bar, "settings", "settings", At::Right({-Theme::kGap, 0}, kSize))
                           .OnClick(top, &GameTopUI::OnSettingsPressed)
                           .button;
  return top;
}
