/*
 * Builds the shared shell of a popup: a dimmer that fades in, a sheet, an inset body for the
 * content and, on request, a title plate and a close button. AddPopupFrame leaves the root
 * switched off, so the caller can fill the body before anything shows. The PopupFrame it returns
 * refers to the new scene objects, and AddButtonRow puts its row into that body.
 */
#include "scenes/kit/popup_frame.h"

#include "platform/animator.h"

namespace Kit {
namespace {

constexpr float kPlateHeight = 108;

Text& AddTitlePlate(SceneObject& sheet, std::string title) {
  constexpr PanelStyle kPlate{.radius = Theme::kPill,
                              .shadow = Theme::kPink.WithAlpha(0.5f),
                              .shadowBlur = 24,
                              .top = Color::Hex(0xf03be0),
                              .bottom = Color::Hex(0x8c12b8),
                              .gloss = 0.22f,
                              .rimTop = Theme::kPaleGold,
                              .rimBottom = Theme::kDeepGold,
                              .rimWidth = 4};
  // A sheet 1000 wide gets a plate of 760; one of 1820 would give 1580 and is held at 820.
  const float width = std::min(sheet.Size().x - 240, 820.0f);
  SceneObject& plate =
      AddPanel(sheet, kPlate, At::Top({0, kPlateHeight / 2}, {width, kPlateHeight})).Object();
  AddImage(plate, "effects/star", At::Left({26, 0}, {40, 40}), Theme::kGold);
  AddImage(plate, "effects/star", At::Right({-26, 0}, {40, 40}), Theme::kGold);
  return AddText(plate, std::move(title), Theme::kTitle.Sized(58), At::Fill(Insets::Sides(80, 10)));
}

}  // namespace

PopupFrame AddPopupFrame(SceneObject& parent, std::string name, const PopupLook& look) {
  SceneObject& root = parent.AddChild(std::move(name), At::Fill());
  root.SetActive(false);

  SceneObject& fader = AddDimmer(root);
  auto& fadeIn = fader.Add<Animator>();
  fadeIn.defaultState = "FadeIn";
  fadeIn.AddState("FadeIn", 0.15f).Fade(fader, {{0, 0.4f}, {0.15f, 1}});

  // The title plate stands out above the sheet, so the two are centred together.
  const bool titled = !look.title.empty();
  SceneObject& sheet =
      AddPanel(root, look.sheet, At::Center({0, titled ? -kPlateHeight / 4 : 0}, look.size)).Object();
  Insets margin = Insets::All(Theme::kMargin);
  // The lower half of the plate covers the sheet, so the body starts below those 54 units plus two
  // gaps.
  if (titled) margin.top = kPlateHeight / 2 + Theme::kGap + Theme::kSmallGap;
  SceneObject& body = sheet.AddChild("Body", At::Fill(margin));

  // Title and close are null when the look leaves them out, so callers must check for that. The
  // braced list runs in order: the plate is added before the button.
  return {root,
          fader,
          sheet,
          body,
          titled ? &AddTitlePlate(sheet, look.title) : nullptr,
          look.closable ? &AddIconButton(sheet, "close", "close",
                                         At::TopRight({26, 26}, Theme::kIconButtonSize), Tone::Red)
                        : nullptr};
}

SceneObject& AddButtonRow(const PopupFrame& frame) {
  return AddRow(frame.body, Theme::kGap + Theme::kSmallGap, At::BottomEdge(Theme::kButtonSize.y)).Object();
}

}  // namespace Kit
