/*
 * Builds the parts that show the golden bucket: its picture with heaps and motions, the MAX badge
 * and a gauge. The bucket and the badge are returned to the caller, who decides what they show.
 * The gauge is left to itself, since it listens to the bucket's value while it is enabled.
 */
#include "scenes/lobby/bucket/bucket_art.h"

#include <algorithm>

#include "lobby/bucket/bucket_handler.h"
#include "scenes/kit/effects.h"

namespace {

class BucketGauge : public Component {
 public:
  // Must be set before the gauge is first enabled, because `Show` uses it without a check.
  SceneObject* bar = nullptr;

 private:
  void OnEnable() override {
    // The event reports later changes only, so `Show` also runs once here to catch up with what
    // changed while the gauge was off.
    ListenWhileEnabled(BucketHandler::OnBucketValueChanged, &BucketGauge::Show);
    Show();
  }

  void Show() const {
    const auto share =
        static_cast<float>(std::min(BucketHandler::BucketValue() / BucketHandler::BucketMaxCoinValue(), 1.0));
    // It starts out as a dot, since a shorter pill would lose its shape.
    bar->SetLayout(At::Span({0, 0}, {share, 1}, {.right = -Object().Size().y * (1 - share)}));
  }
};

}  // namespace

GoldenBucket& BuildGoldenBucket(SceneObject& parent, const LayoutRect& place) {
  SceneObject& object = parent.AddChild("Bucket", place);
  SceneObject& art = object.AddChild("Art", At::Fill().WithPivot({0.5f, 0.3f}));
  auto& bucket = object.Add<GoldenBucket>();
  bucket.emptySprite = &Kit::AddImage(art, "bucket/empty").Object();
  // Picture names count from 1, so index 0 holds "bucket/heap_1". With the heaps off, the bucket
  // first looks empty.
  for (std::size_t heap = 0; heap < bucket.coinSprites.size(); ++heap) {
    bucket.coinSprites[heap] = &Kit::AddImage(art, "bucket/heap_" + std::to_string(heap + 1)).Object();
    bucket.coinSprites[heap]->SetActive(false);
  }

  bucket.anim = &object.Add<Animator>();
  bucket.anim->defaultState = GoldenBucket::kIdleState;
  // Sets turn and scale back to rest, or a shake that is cut short would leave the bucket tilted.
  bucket.anim->AddState(GoldenBucket::kIdleState, 0.1f).Rotate(art, {{0, 0}}).Scale(art, {{0, 1}});
  // The movement is over at 0.8 seconds, so the bucket stands still for 0.7 before the next round.
  bucket.anim->AddState(GoldenBucket::kShakeState, 1.5f)
      .Loop()
      .Rotate(art,
              {{0, 0}, {0.08f, 7}, {0.2f, -8}, {0.32f, 7}, {0.44f, -6}, {0.56f, 4}, {0.68f, -2}, {0.8f, 0}})
      .Scale(art, {{0, 1}, {0.2f, 1.07f}, {0.8f, 1}});
  return bucket;
}

SceneObject& BuildMaxBadge(SceneObject& parent, const LayoutRect& place) {
  SceneObject& badge = Kit::AddImage(parent, "rewards/burst_badge", place).Object();
  // The text grows with the badge: a height of 72 gives a size of about 20, and 160 gives about
  // 45.
  Kit::AddText(badge, "MAX", Theme::kTitle.Sized(place.sizeDelta.y * 0.28f));
  badge.rotation = 12;
  Kit::Pulse(badge, 1.1f, 0.9f);
  badge.SetActive(false);
  return badge;
}

void BuildBucketGauge(SceneObject& parent, const LayoutRect& place) {
  constexpr PanelStyle kGoldBar{
      .radius = Theme::kPill, .top = Theme::kGold, .bottom = Theme::kDeepGold, .gloss = 0.4f};
  constexpr PanelStyle kTrack{.radius = Theme::kPill,
                              .top = Theme::kWell.top,
                              .bottom = Theme::kWell.bottom,
                              .rimTop = Theme::kGold.WithAlpha(0.45f),
                              .rimBottom = Theme::kGold.WithAlpha(0.45f),
                              .rimWidth = 2};
  SceneObject& track = Kit::AddPanel(parent, kTrack, place).Object();
  // The inset keeps the bar off the track's rim. The gauge sits on this inner object, so a full
  // bar ends here and not at the track's edge.
  SceneObject& room = track.AddChild("Room", At::Fill(Insets::All(4)));
  room.Add<BucketGauge>().bar = &Kit::AddPanel(room, kGoldBar).Object();
}
