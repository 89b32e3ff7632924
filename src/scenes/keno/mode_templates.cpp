/*
 * Registers a template for each video mode, which builds the mode's game and its surroundings when
 * it is instantiated. Register stores the builder under the mode's path. The builder adds the game
 * component, has BuildStage lay out backdrop, board, side panels and overlays while filling in the
 * game's pointers, and passes the resulting Stage to the AddDisplays overload that fits the game's
 * class.
 */
#include "scenes/keno/mode_templates.h"

#include "keno/game_handler.h"
#include "keno/keno_classic.h"
#include "keno/keno_dizovezuz_max.h"
#include "keno/keno_fire_power.h"
#include "keno/keno_power.h"
#include "keno/keno_triple_trouble.h"
#include "keno/keno_vidirir.h"
#include "keno/mode_paytables.h"
#include "platform/resources.h"
#include "scenes/keno/ball_tray.h"
#include "scenes/keno/board.h"
#include "scenes/keno/bonus_displays.h"
#include "scenes/keno/columns.h"
#include "scenes/keno/free_game_overlays.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/keno/paytable_panel.h"
#include "scenes/kit/widgets.h"
#include "scenes/mode_looks.h"

namespace {

// Used for the card itself and for the space that the paytable leaves free below, so the two stay
// in step.
constexpr float kFeatureHeight = 176;

/// Where a mode can add displays of its own.
struct Stage {
  SceneObject& board;
  SceneObject& featureCard;
  Color accent;
};

// The fallback for modes without a display of their own. The overloads are chosen at compile time
// from the class given to Register, and an exact match beats the conversion to BaseGame, so a new
// mode needs an overload only if it adds something.
void AddDisplays(const Stage&, BaseGame&) {}

void AddDisplays(const Stage& stage, KenoDizovezuzMax& game) { BuildMultiplierDisplay(stage.board, game); }

// The paytable component goes on the feature card itself and is passed on to the display built
// there.
void AddDisplays(const Stage& stage, KenoPower&) {
  BuildPowerBallDisplay(stage.featureCard, stage.featureCard.Add<PaytablePower>(), "balls/power",
                        "specials/lightning", stage.accent);
}

void AddDisplays(const Stage& stage, KenoFirePower&) {
  BuildPowerBallDisplay(stage.featureCard, stage.featureCard.Add<PaytableFirePower>(), "balls/fire_power",
                        "specials/fire", stage.accent);
}

/// It fills the height above the board, so on a tall screen it grows out of the top bar.
void AddLogo(SceneObject& canvas, const ModeLook& look) {
  // The span has no width of its own, so the negative side insets of 240 open it to 480. Its lower
  // edge lies half a board plus 18 above the middle of the canvas.
  constexpr float kWidth = 480;
  Kit::AddImage(canvas, look.Logo(),
                At::Span({0.5f, 0.5f}, {0.5f, 1}, {-kWidth / 2, 0, -kWidth / 2, kBoardSize.y / 2 + 18}));
}

Stage BuildStage(SceneObject& root, BaseGame& game, const ModeFeature& feature, const CellBadges& badges) {
  // The look comes from `game.type`, not from the mode given to Register, so the type must already
  // be set when the component has just been added.
  const ModeLook& look = LookOf(game.type);
  Kit::AddBackdrop(Kit::AddCanvas(root, "Backdrop", Theme::kBackdropOrder), look.Backdrop());

  SceneObject& canvas = Kit::AddCanvas(root, "Stage", Theme::kStageOrder);
  AddLogo(canvas, look);
  SceneObject& betweenBars = canvas.AddChild(
      "BetweenBars", At::Fill({.top = Theme::kTopBarHeight, .bottom = Theme::kBottomBarHeight}));
  const Columns columns = AddColumns(betweenBars, kBoardSize.y);
  game.numberFields = BuildBoard(columns.middle, look.accent, badges);
  // The extra 16 is the gap between the paytable and the feature card below it.
  BuildPaytablePanel(columns.left, look.accent, At::Fill({.bottom = kFeatureHeight + 16}));
  BuildBallTray(columns.right, look.Emblem(), look.accent);

  // For modes without free games the canvas isn't made and the two overlay pointers aren't
  // assigned here, so code that uses them has to depend on the same condition.
  if (HasFreeGames(game.type)) {
    SceneObject& overlays = Kit::AddCanvas(root, "FreeGames", Theme::kFreeGamesOrder);
    game.bonusGameStartOverlay = &BuildFreeGamesStartOverlay(overlays, look.Emblem(), look.accent);
    game.bonusGameFinishedOverlay = &BuildFreeGamesFinishOverlay(overlays, look.Emblem(), look.accent);
  }
  return {columns.middle,
          BuildFeatureCard(columns.left, feature, look.accent, At::BottomEdge(kFeatureHeight)), look.accent};
}

template <class Game>
void Register(GameModeType mode, const ModeFeature& feature, const CellBadges& badges = {}) {
  // The capture must be by value. The feature and the badges are temporaries of the Register call
  // and are gone by the time the template is instantiated.
  Resources::RegisterTemplate(GameHandler::TemplatePath(mode), [=](SceneObject& parent) -> SceneObject& {
    SceneObject& root = parent.AddChild(std::string(ToString(mode)));
    auto& game = root.Add<Game>();
    // BuildStage runs first, as the argument, so the board and the feature card exist before a
    // mode adds its displays to them.
    AddDisplays(BuildStage(root, game, feature, badges), game);
    return root;
  });
}

}  // namespace

// The template argument picks the game class and the first argument the path, so the two must
// belong together. Classic gives no badges, Vidirir gives two different pictures, and the other
// five use one picture for both.
void RegisterModeTemplates() {
  using enum GameModeType;
  Register<KenoClassic>(Classic, {"brand/icon", "20 OF 80", "The more spots you catch, the more you win"});
  Register<KenoVidirir>(Vidirir, {"specials/egg", "DINO EGGS", "Hatch two for 4X,\nor all three\nfor 10X"},
                        {"specials/egg", "specials/egg_hatched"});
  Register<KenoDizovezuz>(Dizovezuz,
                          {"specials/scarab", "SCARAB", "Win with the last ball for 12 free games at 2X"},
                          {"specials/scarab", "specials/scarab"});
  Register<KenoDizovezuzMax>(
      DizovezuzMax,
      {"specials/scarab_gold", "SCARAB", "Win with the last ball for 12 free games at 3X to 5X"},
      {"specials/scarab_gold", "specials/scarab_gold"});
  Register<KenoTripleTrouble>(TripleTrouble,
                              {"specials/devil", "3 DEVILS", "Draw all three\nfor 3 free games\nthat pay 3X"},
                              {"specials/devil", "specials/devil"});
  Register<KenoPower>(Power, {"specials/lightning", "POWER BALL", "Catch the last\nball to win\n4X as much"},
                      {"specials/lightning", "specials/lightning"});
  Register<KenoFirePower>(FirePower,
                          {"specials/fire", "POWER BALL", "Catch the first\nball to win\n4X as much"},
                          {"specials/fire", "specials/fire"});
}
