/*
 * Registers a scene for each mode in `OddChecker::kModes`, built when that scene is loaded. The
 * mode's emblem and logo stand at the left, and a sheet at the right holds the two texts that the
 * OddChecker component receives.
 */
#include "scenes/keno/odd_checker_scene.h"

#include "keno/odd_checker.h"
#include "platform/scene_manager.h"
#include "scenes/kit/widgets.h"
#include "scenes/mode_looks.h"

namespace {

void BuildOddCheckerScene(SceneObject& root, GameModeType mode) {
  const ModeLook& look = LookOf(mode);
  SceneObject& screen = Kit::AddCanvas(root, "Screen", Theme::kScreenOrder);
  Kit::AddBackdrop(screen, look.Backdrop());
  Kit::AddText(Kit::AddTopBar(screen), "ODDS CHECKER", Theme::kTitle);

  // Moved down by half the top bar's height, the page is centred in the space below the bar.
  SceneObject& page = screen.AddChild("Page", At::Center({0, -Theme::kTopBarHeight / 2}, {1720, 820}));
  Kit::AddImage(page, look.Emblem(), At::Left({0, 100}, {400, 400}));
  Kit::AddImage(page, look.Logo(), At::Left({0, -190}, {400, 160}));
  SceneObject& sheet =
      Kit::AddPanel(page, Theme::Neon(Theme::kGlass, look.accent), At::RightEdge(1280)).Object();
  SceneObject& well = Kit::AddPanel(sheet, Theme::kWell, At::TopEdge(88, Insets::All(Theme::kGap))).Object();

  // The mode and the texts are assigned after the component is added, so its constructor can't use
  // them.
  auto& checker = screen.Add<OddChecker>();
  checker.mode = mode;
  checker.conditionDataText =
      &Kit::AddText(well, "", Theme::kBody.Colored(Theme::kCyan), At::Fill(Insets::Sides(Theme::kGap, 0)))
           .Align(HorizontalAlign::Left);
  // The top inset of 124 leaves 36 beyond the well's height of 88 for the space above and below
  // it.
  checker.resultText = &Kit::AddText(sheet, "", Theme::kBody.Sized(48),
                                     At::Fill({Theme::kMargin, 124, Theme::kMargin, Theme::kGap}))
                            .Align(HorizontalAlign::Left);
}

}  // namespace

void RegisterOddCheckerScenes() {
  // The lambda copies the mode, since the loop variable is gone when the scene is built.
  for (const GameModeType mode : OddChecker::kModes) {
    SceneManager::Register(OddChecker::SceneName(mode),
                           [mode](SceneObject& root) { BuildOddCheckerScene(root, mode); });
  }
}
