/*
 * Builds the stamp card in its three forms: the small row in the shop's footer, the popup with the
 * full card, and the reward for a complete one. The two popups share a card whose slots each carry
 * a stamping animation, while the footer shows plain marks. Slots and marks are handed over in
 * order, so an index in a popup's `stamps` is the number of the slot. Which marks, averages and
 * amounts appear is left to the components that receive them.
 */
#include "scenes/lobby/stamps/stamp_views.h"

#include "lobby/stamps/stamp_data.h"
#include "lobby/stamps/stamp_with_coin_label.h"
#include "scenes/kit/effects.h"
#include "scenes/lobby/shop/sale_widgets.h"

namespace {

constexpr Vec2 kCardSize{1400, 480};
constexpr float kSlotSize = 220;
// The moment in the stamping state when the stamper hits. The squash, the ink, the ring and the
// stars are all timed from it, so they move together if it changes.
constexpr float kLanding = 0.3f;
/// No two stamps sit quite alike.
constexpr std::array<float, StampData::maxStamps> kTilts{-10, 7, -4, 12, -7};

// `slot` must be below StampData::maxStamps, or at() throws. The tilt depends only on the slot, so
// a stamp sits the same way in the footer and on the card.
SceneObject& AddMark(SceneObject& parent, int slot) {
  SceneObject& mark = Kit::AddImage(parent, "stamps/stamp").Object();
  mark.rotation = kTilts.at(slot);
  return mark;
}

/// The stamper swings down, squashes the slot as it lands, and leaves its mark in a ring of stars.
void AddStamping(StampWithCoinLabel& slot, SceneObject& disc, SceneObject& ink) {
  SceneObject& ring = Kit::AddImage(slot.Object(), "effects/ring", At::Fill(), Theme::kGold).Object();
  const ParticleSettings stars{.burst = 18,
                               .lifetime = {0.5f, 0.9f},
                               .speed = {260, 520},
                               .size = {22, 44},
                               .spin = {-300, 300},
                               .endScale = 0.3f,
                               .colors = {Theme::kGold, Theme::kPink, Theme::kWhite},
                               .playsOnEnable = false};
  auto& burst = slot.Object().AddChild("Stars").Add<ParticleEmitter>("effects/star", stars);
  SceneObject& stamper = Kit::AddImage(slot.Object(), "stamps/stamper", At::Size(260, 340)).Object();

  slot.anim = &slot.Object().Add<Animator>();
  slot.anim->defaultState = "Rest";
  // The resting state undoes what stamping changes: the stamper and the ring are hidden, the ink
  // is opaque and the disc has its full size. A slot at rest therefore looks stamped whenever its
  // ink is active.
  slot.anim->AddState("Rest", 0.1f)
      .Show(stamper, false)
      .Show(ring, false)
      .Fade(ink, {{0, 1}})
      .Scale(disc, {{0, 1}});
  // The stamper hovers until 0.14, drops onto the slot by 0.3, presses until 0.42 and is gone by
  // 0.8. The ink jumps from clear to opaque between 0.29 and 0.3, hidden under the stamper, so it
  // seems to be left by the blow. The state then returns to "Rest" by itself.
  slot.anim->AddState(StampWithCoinLabel::kStampState, 0.9f)
      .Show(stamper)
      .Move(stamper, {{0, {70, 380}},
                      {0.14f, {20, 340}},
                      {kLanding, {0, 70}, Ease::InQuad},
                      {0.42f, {0, 70}},
                      {0.8f, {50, 380}}})
      .Rotate(stamper, {{0, -16}, {kLanding, 0}, {0.42f, 0}, {0.8f, -12}})
      .Fade(stamper, {{0, 0}, {0.1f, 1}, {0.62f, 1}, {0.8f, 0}})
      .Fade(ink, {{kLanding - 0.01f, 0}, {kLanding, 1}})
      .Scale(disc, {{kLanding, 1}, {0.35f, 0.88f}, {0.6f, 1, Ease::OutBack}})
      .ShowBetween(ring, kLanding, 0.8f)
      .Scale(ring, {{kLanding, 1}, {0.8f, 2, Ease::OutCubic}})
      .Fade(ring, {{kLanding, 1}, {0.8f, 0}})
      .At(kLanding, [&burst] { burst.Play(); })
      .Then("Rest");
}

StampWithCoinLabel& AddSlot(SceneObject& row, int id) {
  SceneObject& object = row.AddChild("Slot", At::Size(kSlotSize, kSlotSize));
  auto& slot = object.Add<StampWithCoinLabel>();
  // Counts from 0, while the number on the plate counts from 1.
  slot.id = id;
  SceneObject& disc = Kit::AddImage(object, "stamps/slot").Object();
  SceneObject& plate =
      Kit::AddPanel(object, Theme::Rounded(Theme::kWell, Theme::kPill), At::Bottom({0, -78}, {204, 62}))
          .Object();
  Text& number = Kit::AddText(plate, std::to_string(id + 1), Theme::kLabel);

  // Holds the mark and the coin label together, so one switch or one fade affects both.
  SceneObject& ink = object.AddChild("Ink", At::Fill());
  AddMark(ink, id);
  slot.coinLabel = &Kit::AddText(ink, "", Theme::kAmount.Sized(42), At::Bottom({0, -78}, {180, 62}));
  slot.stampMark = &ink;
  // The number and the coin label share a place on the plate, so the number shows only while the
  // ink can't be seen. During stamping the ink is active but fully clear at first, and the opacity
  // test keeps the number there until the stamper lands.
  Kit::ShowWhile(number.Object(), [&ink] { return !ink.ActiveSelf() || ink.opacity == 0; });
  // Comes last, so that the ring, the stars and the stamper are drawn over the disc and the ink.
  AddStamping(slot, disc, ink);
  return slot;
}

// The card is laid out at its full 1400 by 480 and scaled as a whole, so slots and animations need
// no sizes of their own for a smaller card. `place` should already have the scaled size. Five
// slots and their gaps take 5 * 220 + 4 * 34 = 1236 of the width.
std::vector<StampWithCoinLabel*> AddCard(SceneObject& parent, const LayoutRect& place, float scale) {
  SceneObject& card =
      Kit::AddImage(parent.AddChild("Card", place), "stamps/card", At::Center({}, kCardSize)).Object();
  card.SetScale(scale);
  SceneObject& row = Kit::AddRow(card, 34, At::Fill({.bottom = 72})).Object();
  std::vector<StampWithCoinLabel*> slots;
  slots.reserve(StampData::maxStamps);
  for (int id = 0; id < StampData::maxStamps; ++id) slots.push_back(&AddSlot(row, id));
  return slots;
}

SceneObject& AddFreeStampFigure(SceneObject& body) {
  SceneObject& figure = body.AddChild("FreeStamps", At::Bottom({0, 4}, {1040, 100}));
  SceneObject& bubble =
      Kit::AddPanel(figure, Theme::Neon(Theme::Flat(Theme::kWhite, Theme::kPill), Theme::kPink)).Object();
  // The text starts at 170, clear of the emblem, which reaches from -60 to 160.
  Kit::AddText(bubble, "Here are <color=#c800c0>4 FREE STAMPS</color> to get you started!",
               Theme::kLabel.Sized(38).Colored(Theme::kInk), At::Fill({170, 8, 40, 8}));
  Kit::Bob(Kit::AddImage(figure, "modes/vidirir_emblem", At::Left({-60, 10}, {220, 220})).Object(), 8);
  Kit::PopIn(figure, 0.15f);
  return figure;
}

}  // namespace

StampUI& BuildStampRow(SceneObject& footer) {
  Kit::ButtonSkin& tile = Kit::AddPressable(footer, "stamp-card", {});
  auto& ui = tile.Object().Add<StampUI>();
  tile.OnClick(ui, &StampUI::InfoButtonPressed);
  Kit::AddPanel(*tile.face, Theme::kGlass);
  Kit::AddText(*tile.face, "5 STAMPS = BONUS COINS", Theme::kLabel.Sized(28), At::TopEdge(40, {60, 12, 60}));
  Kit::AddImage(*tile.face, "icons/info", At::TopRight({-18, -14}, {38, 38}), Theme::kCyan);
  SceneObject& row = Kit::AddRow(*tile.face, 18, At::BottomEdge(88, {.bottom = 14})).Object();
  for (int slot = 0; slot < StampData::maxStamps; ++slot) {
    // Keeps the mark and not the slot's picture under it, so an empty slot stays visible when its
    // mark is switched off.
    ui.stamps.push_back(&AddMark(Kit::AddImage(row, "stamps/slot", At::Size(88, 88)).Object(), slot));
  }
  return ui;
}

UIStampPopup& BuildStampPopup(SceneObject& canvas) {
  const Kit::PopupFrame frame =
      Kit::AddPopupFrame(canvas, "StampCard", {.title = "STAMP CARD", .size = {1480, 820}});
  auto& popup = frame.root.Add<UIStampPopup>();
  popup.contentHolder = &frame.sheet;
  popup.fader = &frame.fader;
  // The close button shows only while the popup says it may close.
  Kit::ShowWhile(frame.close->OnClick(popup, &UIStampPopup::CloseButtonPressed).Object(),
                 [&popup] { return popup.CanClose(); });

  Kit::AddText(frame.body, "Every purchase earns a stamp. Collect five, and get their average as a bonus!",
               Theme::kBody.Sized(40), At::TopEdge(56));
  popup.stamps = AddCard(frame.body, At::Top({0, -70}, kCardSize), 1);
  frame.body.SetAsLastSibling();  // the stamper swings in over the title
  popup.currentAverageText =
      &Kit::AddText(frame.body, "", Theme::kAmount.Sized(72), At::BottomEdge(110, {.bottom = 4}));
  // Takes the same place as the average, so the condition below must keep them from showing
  // together. It also gives way to the free-stamp figure, which stands at the bottom too.
  Text& hint =
      Kit::AddText(frame.body, "Bigger purchases make a bigger bonus.",
                   Theme::kBody.Colored(Theme::kLavender), popup.currentAverageText->Object().Layout());
  Kit::ShowWhile(hint.Object(), [&popup] {
    return popup.currentAverageText->GetText().empty() && !popup.freeStampCharacterHolder->ActiveSelf();
  });
  // The hint's condition reads through this pointer, so it has to be set before that condition
  // first runs.
  popup.freeStampCharacterHolder = &AddFreeStampFigure(frame.body);
  return popup;
}

UIStampRewardPopup& BuildStampRewardPopup(SceneObject& canvas) {
  constexpr float kCardScale = 0.7f;
  // There is no close button, so CLAIM is the frame's way out.
  const Kit::PopupFrame frame = Kit::AddPopupFrame(
      canvas, "StampReward", {.title = "CARD COMPLETE!", .size = {1120, 880}, .closable = false});
  auto& popup = Kit::AddPopup<UIStampRewardPopup>(frame);
  // At 0.7 the card takes 980 by 336, and its place is scaled by the same factor to match.
  popup.stamps = AddCard(frame.body, At::Top({0, 8}, kCardSize * kCardScale), kCardScale);

  SceneObject& reward = frame.body.AddChild("Reward", At::Bottom({0, 116}, {900, 290}));
  // Starts with the smallest pack's picture; the full set of icons goes to the popup, so it can
  // pick another to suit the bonus.
  popup.iconImage =
      &Sale::AddPrize(reward, Sale::kPackPictures.front(), Theme::kGold, At::Left({30, 0}, {290, 290}));
  popup.coinIcons = Sale::PackIcons();
  Kit::AddText(reward, "YOUR STAMP BONUS", Theme::kLabel.Sized(38), At::Right({0, 66}, {560, 52}));
  popup.coinsText = &Kit::AddText(reward, "", Theme::kAmount.Sized(112), At::Right({0, -30}, {560, 130}));
  Sale::AddMainButton(frame.body, "claim", "CLAIM").OnClick(popup, &UIStampRewardPopup::CloseButtonPressed);
  Kit::AddConfetti(frame.root, At::Size(700, 0));
  return popup;
}
