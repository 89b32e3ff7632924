/*
 * Builds the host as two alternative poses under one holder, with markers for the three places
 * where she can stand. Each pose has its own figure, talking mouth and desk, and replays its
 * entrance whenever it is enabled. Poses and mouths reach the CharacterHandler in matching order.
 */
#include "scenes/livekeno/host_view.h"

#include "livekeno/character_handler.h"
#include "scenes/kit/effects.h"

namespace {

constexpr float kScale = 0.9f;
constexpr Vec2 kFigureSize = Vec2{560, 760} * kScale;
// Scaled along with the figure, so that mouth and eyes keep their place on the picture when
// `kScale` changes.
constexpr LayoutRect kFace = At::Center(Vec2{-20, 160} * kScale, Vec2{160, 140} * kScale);

// Where the foot of her picture stands, by `Position`.
constexpr std::array<Vec2, 3> kPlaces{{{0, -368}, {-790, -204}, {790, -204}}};

/// Syllables of uneven length, so that the loop does not read as one.
SceneObject& AddTalkingMouth(SceneObject& figure) {
  constexpr std::array kShapes{1, 2, 3, 1, 2, 2, 0, 3, 2, 1, 3, 3, 2, 0, 1, 2, 1};
  constexpr float kShapeSeconds = 0.075f;
  SceneObject& mouth = figure.AddChild("Mouth", kFace);
  Animation& talk = Kit::PlayOnEnable(mouth, kShapes.size() * kShapeSeconds).Loop();
  for (int shape = 0; const char* name : {"mouth_closed", "mouth_1", "mouth_2", "mouth_3"}) {
    SceneObject& picture = Kit::AddImage(mouth, std::string("host/") + name).Object();
    // Each picture watches for its own number, so the names must stay in the order of the numbers
    // in `kShapes`. The loop lasts 17 * 0.075 = 1.275 seconds; at 0.5 the step is 6, which holds
    // 0, the closed mouth. The modulo keeps the very end, step 17, inside the table.
    talk.Track([&picture, shape = shape++, kShapes](float time) {
      picture.SetActive(kShapes[static_cast<std::size_t>(time / kShapeSeconds) % kShapes.size()] == shape);
    });
  }
  return mouth;
}

SceneObject& AddPose(CharacterHandler& host, std::string_view picture, Vec2 entersFrom) {
  SceneObject& pose = host.characterHolder->AddChild("Pose");
  Kit::PlayOnEnable(pose, 0.45f)
      .Move(pose, {{0, entersFrom}, {0.45f, {}, Ease::OutCubic}})
      .Fade(pose, {{0, 0}, {0.12f, 1}});

  Kit::AddGlow(pose, Theme::kPink.WithAlpha(0.3f), At::Center({0, 330}, {720, 760}));
  SceneObject& figure =
      Kit::AddImage(pose, picture, At::Bottom({}, kFigureSize).WithPivot({0.5f, 0})).Object();
  SceneObject& mouth = AddTalkingMouth(figure);
  host.mouths.push_back(&mouth);
  // Gives her a still mouth while the talking one is switched off.
  Kit::ShowWhile(Kit::AddImage(figure, "host/mouth_closed", kFace).Object(),
                 [&mouth] { return !mouth.ActiveSelf(); });
  Kit::PlayOnEnable(figure, 3.8f)
      .Loop()
      .Move(figure, {{0, {}}, {1.9f, {0, -6}}, {3.8f, {}}})
      .ShowBetween(Kit::AddImage(figure, "host/blink", kFace).Object(), 2.6f, 2.72f);

  // A child of the pose and not of the figure, so that it stays still while she moves up and down
  // by 6.
  SceneObject& desk = Kit::AddImage(pose, "live/desk", At::Center({0, -28}, {440, 210})).Object();
  Kit::AddImage(desk, "modes/live_logo", At::Center({0, -3}, {270, 104}));
  return pose;
}

}  // namespace

CharacterHandler& BuildHost(SceneObject& stage) {
  SceneObject& root = stage.AddChild("Host", At::Fill());
  auto& host = root.Add<CharacterHandler>();
  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    host.positions[i] = &root.AddChild("Place", At::Center(kPlaces[i], {}));
  }
  host.characterHolder = &root.AddChild("Character", At::Center(kPlaces[0], {}));
  // Braces are evaluated from left to right, so `mouths` fills in the same order as the poses.
  host.characterPoses = {&AddPose(host, "host/pose_1", {-360, 0}), &AddPose(host, "host/pose_2", {420, 0})};
  host.characterPoses[1]->SetActive(false);
  return host;
}
