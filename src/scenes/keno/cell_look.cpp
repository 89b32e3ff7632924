/*
 * Gives a cell its pictures and the animator that carries it from one look to the next. A table
 * describes the six states, and each becomes an animation that sets the face, badge, ink and
 * number position afresh, so a state looks the same whichever one came before. The pictures are
 * loaded while the cell is built and kept by the animations, so playing a state loads nothing.
 */
#include "scenes/keno/cell_look.h"

#include "keno/number_field.h"
#include "platform/resources.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/effects.h"

namespace {

constexpr Color kRestingNumber = Color::Hex(0xe4dcff);

struct CellState {
  const char* name;
  std::string_view picture;
  Color ink;
  float seconds;
  // Below 1 the face swells into place; above 1 it drops from a larger size and overlaps its
  // neighbours for a moment.
  float startScale;
  Color flash = {};  ///< Of a ring that spreads from the cell; clear for none.
  std::string_view CellBadges::*badge = nullptr;
};

// The default state must stay first, because a new cell takes its face from there.
constexpr CellState kStates[] = {
    {NumberField::animDefault, "cells/default", kRestingNumber, 0.14f, 0.9f},
    {NumberField::animPick, "cells/pick", Color::Hex(0x002c47), 0.2f, 0.76f},
    {NumberField::animCatch, "cells/drawn", Theme::kWhite, 0.22f, 1.22f},
    {NumberField::animPickCatched, "cells/caught", Theme::kInkOnGold, 0.45f, 1.55f, Theme::kGold},
    {NumberField::animSpecial, "cells/special", Theme::kWhite, 0.45f, 1.5f, Theme::kGreen,
     &CellBadges::special},
    {NumberField::animSpecialCatch, "cells/special_caught", Color::Hex(0x123d00), 0.55f, 1.8f, Theme::kWhite,
     &CellBadges::specialCaught},
};

struct CellParts {
  SceneObject& cell;
  Image& face;
  Image& badge;
  Text& number;
  Image& ring;
};

/// A badge takes the left of the cell, and the number moves aside for it.
void Dress(const CellParts& parts, const PictureRef& face, const PictureRef& badge, Color ink) {
  parts.face.picture = face;
  parts.badge.picture = badge;
  parts.badge.Object().SetActive(badge != nullptr);
  parts.number.color = ink;
  // With a badge, the number in a cell 112 wide moves 112 * 0.16, or about 18, to the right and
  // shrinks to 0.84. Without one both values are reset, which undoes an earlier special state.
  parts.number.Object().SetAnchoredPosition({badge ? parts.cell.Size().x * 0.16f : 0, 1});
  parts.number.Object().SetScale(badge ? 0.84f : 1);
}

void AddState(Animator& animator, const CellParts& parts, const CellState& state, const CellBadges& badges) {
  // A state without a badge field and a mode that names no picture for it both end up with a null
  // badge, which `Dress` hides.
  const std::string_view badgeName = state.badge ? badges.*state.badge : "";
  const PictureRef badge = badgeName.empty() ? nullptr : Resources::LoadPicture(badgeName);
  const PictureRef face = Resources::LoadPicture(state.picture);
  SceneObject& ring = parts.ring.Object();

  Animation& animation =
      animator.AddState(state.name, state.seconds)
          .Track([parts, face, badge, ink = state.ink](float) { Dress(parts, face, badge, ink); })
          .Scale(parts.face.Object(), {{0, state.startScale}, {state.seconds, 1, Ease::OutBack}});
  // Siblings draw in order, so without this a neighbour could cover the enlarged face.
  if (state.startScale > 1) animation.At(0, [&cell = parts.cell] { cell.SetAsLastSibling(); });
  if (state.flash.a == 0) {
    // The state before may have been cut short with its ring still showing, so it is switched off
    // here.
    animation.Show(ring, false);
    return;
  }
  animation.ShowBetween(ring, 0, state.seconds)
      .Scale(ring, {{0, 0.5f}, {state.seconds, 1.15f, Ease::OutCubic}})
      .Tint(parts.ring, {{0, state.flash}, {state.seconds, state.flash.WithAlpha(0), Ease::InQuad}});
}

}  // namespace

CellLook AddCellLook(SceneObject& cell, const CellBadges& badges) {
  const Vec2 size = cell.Size();
  // Added before the face, so it spreads from behind it and shows only where it reaches past the
  // cell.
  Image& ring = Kit::AddImage(cell, "effects/ring", At::Size(size.x * 1.8f, size.x * 1.8f));
  ring.additive = true;
  ring.Object().SetActive(false);

  Image& face = Kit::AddImage(cell, kStates[0].picture);
  face.fit = Image::Fit::Stretch;
  // The badge and the number are children of the face, so both scale with it.
  Image& badge = face.Object()
                     .AddChild("Badge", At::Center({-size.x * 0.29f, 3}, {size.y * 0.8f, size.y * 0.8f}))
                     .Add<Image>();
  Text& number =
      Kit::AddText(face.Object(), "", Theme::kFigure.Sized(size.y * 0.52f).Colored(kRestingNumber));

  auto& animator = cell.Add<Animator>();
  for (const CellState& state : kStates) AddState(animator, {cell, face, badge, number, ring}, state, badges);
  return {number, animator};
}
