/*
 * Builds the buttons and repaints them as they are pressed, released or disabled. AddPressable
 * makes the bare form, an object with a Button, a ButtonSkin and an empty face; AddButton puts a
 * raised panel with a label, an icon or both on that face, and the captioned and icon buttons
 * build on AddButton. While enabled, the skin listens to its button, and Show derives the whole
 * look from the button's current state and the tone. Without a panel, Show fades and shrinks the
 * face instead of repainting it.
 */
#include "scenes/kit/buttons.h"

#include <array>

#include "platform/tween.h"

namespace Kit {
namespace {

constexpr float kLipHeight = 8;
// Has to stay below kLipHeight, since a pressed button keeps the difference, 8 - 6 = 2, as its
// lip.
constexpr float kPressDepth = 6;

struct Paint {
  Color top;
  Color bottom;
  Color lip;
  Color ink;
};

// Indexed by the value of Tone, so the rows must follow the order of that enum, and a new tone
// needs a row here.
constexpr std::array<Paint, 6> kPaints{{
    {Color::Hex(0x8c5cff), Color::Hex(0x5226d1), Color::Hex(0x2c1180), Theme::kWhite},
    {Color::Hex(0xffe867), Color::Hex(0xffa114), Color::Hex(0xa85400), Color::Hex(0x4d2200)},
    {Color::Hex(0x5cff9d), Color::Hex(0x00c853), Color::Hex(0x00702f), Color::Hex(0x00351a)},
    {Color::Hex(0x6ff8ff), Color::Hex(0x00b4e6), Color::Hex(0x00608f), Color::Hex(0x002c47)},
    {Color::Hex(0xff5cf0), Color::Hex(0xc800c0), Color::Hex(0x700070), Theme::kWhite},
    {Color::Hex(0xff6b96), Color::Hex(0xe0104f), Color::Hex(0x85062d), Theme::kWhite},
}};
constexpr Paint kDisabledPaint{Color::Hex(0x554b80), Color::Hex(0x3b3363), Color::Hex(0x221c42),
                               Color::Hex(0xa59cc9)};

// A press takes 6 off the lip while Show lowers the face by the same 6, so the button seems to
// sink while its foot stays in place. The colours move 22% towards the lip's.
PanelStyle FaceStyle(const Paint& paint, float radius, bool pressed) {
  const float shade = pressed ? 0.22f : 0;
  return {.radius = radius,
          .shadow = Color::Black(0.4f),
          .shadowBlur = pressed ? 6.0f : 12.0f,
          .shadowDrop = pressed ? 3.0f : 10.0f,
          .lip = paint.lip,
          .lipHeight = pressed ? kLipHeight - kPressDepth : kLipHeight,
          .top = Lerp(paint.top, paint.lip, shade),
          .bottom = Lerp(paint.bottom, paint.lip, shade),
          .gloss = pressed ? 0.08f : 0.24f,
          .rimTop = Color::White(0.7f),
          .rimBottom = Color::White(0.12f),
          .rimWidth = 2};
}

/// Puts the icon and the label side by side, as one centred group that shrinks to fit the face.
void AddIconAndLabel(ButtonSkin& skin, const ButtonFace& face, const TextStyle& style) {
  // The label's width follows its text and the group's width follows its contents; only then can
  // the group be scaled down to this room. At a text size of 44 the gap is 13.2 and the icon 50.6
  // wide.
  SceneObject& room = skin.face->AddChild("Room", At::Fill(Insets::Sides(Theme::kGap, 0)));
  SceneObject& group = AddRow(room, face.textSize * 0.3f, At::Size(0, face.textSize)).Object();
  group.Add<SizeFitter>(Axis::X);
  group.Add<ScaleToFit>();
  skin.icon = &AddImage(group, face.icon, At::Size(face.textSize * 1.15f, face.textSize * 1.15f));
  skin.label = &AddText(group, face.label, style, At::Size(0, face.textSize * 1.5f));
  skin.label->Object().Add<SizeFitter>(Axis::X);
}

}  // namespace

void ButtonSkin::SetTone(Tone value) {
  tone = value;
  Show();
}

// Look changes go unheard while the skin is disabled, so it repaints once on its return.
void ButtonSkin::OnEnable() {
  ListenWhileEnabled(button->onLookChanged, &ButtonSkin::Show);
  Show();
}

void ButtonSkin::Show() {
  const bool pressed = button->CurrentLook() == Button::Look::Pressed;
  const bool disabled = button->CurrentLook() == Button::Look::Disabled;
  // This is a bare pressable, whose contents belong to the caller. It goes down in 0.06 seconds
  // and springs back in 0.18.
  if (!panel) {
    face->opacity = disabled ? 0.5f : 1;
    Tweens::ScaleTo(*face, pressed ? 0.95f : 1,
                    {.time = pressed ? 0.06f : 0.18f, .ease = Ease::OutBack, .realTime = true});
    return;
  }
  const Paint& paint = disabled ? kDisabledPaint : kPaints[static_cast<std::size_t>(tone)];
  panel->style = FaceStyle(paint, panel->style.radius, pressed);
  // The face ends 8 above the button's bottom, which puts its centre 4 above the button's own. It
  // therefore rests at 4 and goes to 4 - 6 = -2 when pressed.
  face->SetAnchoredPosition({0, kLipHeight / 2 - (pressed ? kPressDepth : 0)});
  if (label) label->color = paint.ink;
  if (caption) caption->color = paint.ink.WithAlpha(0.85f);
  // Pictures from other folders keep their own colours.
  if (icon && icon->picture && icon->picture->name.starts_with("icons/")) icon->color = paint.ink;
}

ButtonSkin& AddPressable(SceneObject& parent, std::string name, const LayoutRect& place) {
  SceneObject& object = parent.AddChild(std::move(name), place);
  auto& button = object.Add<Button>();
  auto& skin = object.Add<ButtonSkin>();
  // Both pointers must be set before the skin first paints, because Show uses them unchecked.
  skin.button = &button;
  skin.face = &object.AddChild("Face", At::Fill());
  return skin;
}

ButtonSkin& AddButton(SceneObject& parent, std::string name, const ButtonFace& face,
                      const LayoutRect& place) {
  ButtonSkin& skin = AddPressable(parent, std::move(name), place);
  skin.face->SetLayout(At::Fill({.bottom = kLipHeight}));
  // Show replaces this style but carries the radius over from it, so the radius has to be given
  // here.
  skin.panel = &skin.face->Add<Panel>(PanelStyle{.radius = face.radius});

  const TextStyle style{
      .family = Theme::kHeadingFont, .weight = 800, .size = face.textSize, .letterSpacing = 0.02f};
  if (face.icon.empty()) {
    skin.label = &AddText(*skin.face, face.label, style, At::Fill(Insets::Sides(18, 6)));
  } else if (face.label.empty()) {
    skin.icon = &AddImage(*skin.face, face.icon, At::Span({0.2f, 0.2f}, {0.8f, 0.8f}));
  } else {
    AddIconAndLabel(skin, face, style);
  }
  // Comes last because it paints the panel, label and icon set above.
  skin.SetTone(face.tone);
  return skin;
}

ButtonSkin& AddCaptionedButton(SceneObject& parent, std::string name, const ButtonFace& face,
                               std::string caption, const LayoutRect& place) {
  ButtonSkin& skin = AddButton(parent, std::move(name), face, place);
  // AddButton gives the face a single child, be it the label, the icon or the room around both, so
  // moving the first one makes space for the caption.
  skin.face->Children().front()->SetLayout(At::Span({0, 0.36f}, {1, 0.92f}, Insets::Sides(14, 0)));
  skin.caption = &AddText(*skin.face, std::move(caption), Theme::kLabel.Sized(23),
                          At::Span({0, 0.08f}, {1, 0.38f}, Insets::Sides(14, 0)));
  return skin;
}

ButtonSkin& AddIconButton(SceneObject& parent, std::string name, std::string_view icon,
                          const LayoutRect& place, Tone tone) {
  // ButtonFace holds the icon as a view, so the joined name needs a local that outlives the call.
  const std::string picture = "icons/" + std::string(icon);
  return AddButton(parent, std::move(name), {.icon = picture, .tone = tone, .radius = Theme::kPill}, place);
}

}  // namespace Kit
