#pragma once

#include "platform/painter.h"
#include "platform/text_style.h"

/// The look of the game, a neon casino at night: every colour, type size and spacing comes from here.
namespace Theme {

// Colours.

constexpr Color kNight = Color::Hex(0x0d0529);
constexpr Color kIndigo = Color::Hex(0x22115e);
constexpr Color kViolet = Color::Hex(0x4a21a8);
constexpr Color kLavender = Color::Hex(0xcdbfff);  ///< Secondary text.
constexpr Color kInk = Color::Hex(0x24104f);       ///< Text on light faces.
constexpr Color kWhite = Color::White();
constexpr Color kGold = Color::Hex(0xffd23f);  ///< Coins, wins and the main action.
constexpr Color kPaleGold = Color::Hex(0xfff6c2);
constexpr Color kDeepGold = Color::Hex(0xffa114);
constexpr Color kCyan = Color::Hex(0x00f3ff);   ///< Information.
constexpr Color kPink = Color::Hex(0xff00eb);   ///< Accents.
constexpr Color kGreen = Color::Hex(0x00ff67);  ///< On, and buy.
constexpr Color kWarning = Color::Hex(0xff2d6d);

// Spacing, in canvas units.

constexpr float kSmallGap = 12;
constexpr float kGap = 24;
constexpr float kMargin = 48;
constexpr float kTopBarHeight = 128;
constexpr float kBottomBarHeight = 148;
constexpr Vec2 kButtonSize{360, 100};
constexpr Vec2 kIconButtonSize{84, 92};  ///< Round, with its lip.

// The canvases, from the back to the front.

constexpr int kScreenOrder = 0;
constexpr int kPopupOrder = 10;
constexpr int kLoadingOrder = 20;
constexpr int kSystemOrder = 30;  ///< What stands in for the device's own dialogues: store, ads, sign-in.
constexpr int kKeyboardOrder = 40;

// Type.

constexpr std::string_view kHeadingFont = "League Spartan";
constexpr std::string_view kReadingFont = "Roboto Condensed";
constexpr std::string_view kLogoFont = "Lobster Two";

constexpr TextStyle kBody{.family = kReadingFont, .size = 38};
constexpr TextStyle kCaption = kBody.Sized(30).Colored(kLavender);
constexpr TextStyle kLabel{
    .family = kHeadingFont, .weight = 700, .size = 32, .color = kLavender, .letterSpacing = 0.04f};
constexpr TextStyle kHeading = TextStyle{.family = kHeadingFont, .weight = 700, .size = 48}.Shadowed();
constexpr TextStyle kTitle =
    TextStyle{.family = kHeadingFont, .weight = 800, .size = 64, .letterSpacing = 0.02f}
        .Colored(kWhite, Color::Hex(0xffd9fb))
        .Shadowed(kNight.WithAlpha(0.7f), 0.07f);
/// Amounts of coins, and wins.
constexpr TextStyle kAmount = TextStyle{.family = kHeadingFont, .weight = 800, .size = 56}
                                  .Colored(kPaleGold, kDeepGold)
                                  .Outlined(Color::Hex(0x5c2400), 0.05f)
                                  .Shadowed(Color::Black(0.5f), 0.07f);
constexpr TextStyle kScript = TextStyle{.family = kLogoFont, .weight = 700, .italic = true, .size = 96}
                                  .Colored(kPaleGold, kDeepGold)
                                  .Outlined(Color::Hex(0x4a0b5e), 0.05f)
                                  .Shadowed(Color::Black(0.5f), 0.06f);

// Panels.

constexpr float kPill = 1000;  ///< A radius that rounds the short sides fully.

constexpr PanelStyle Flat(Color color, float radius = 0) {
  return {.radius = radius, .top = color, .bottom = color};
}

/// The style with a rim and a glow in an accent colour.
constexpr PanelStyle Neon(PanelStyle style, Color accent) {
  style.shadow = accent.WithAlpha(0.55f);
  style.shadowBlur = 22;
  style.shadowDrop = 0;
  style.rimTop = Lerp(accent, kWhite, 0.55f);
  style.rimBottom = accent;
  style.rimWidth = 3;
  return style;
}

constexpr PanelStyle Rounded(PanelStyle style, float radius) {
  style.radius = radius;
  return style;
}

/// A pane over the backdrop.
constexpr PanelStyle kGlass{.radius = 28,
                            .shadow = Color::Black(0.4f),
                            .shadowBlur = 24,
                            .shadowDrop = 8,
                            .top = Color::Hex(0x34198a, 0.82f),
                            .bottom = Color::Hex(0x150a42, 0.88f),
                            .gloss = 0.05f,
                            .rimTop = Color::Hex(0xd9ccff, 0.55f),
                            .rimBottom = Color::Hex(0x8a6bff, 0.22f),
                            .rimWidth = 2};
/// A lighter tile on a pane or in a popup.
constexpr PanelStyle kCard{.radius = 22,
                           .top = Color::Hex(0x8f6bff, 0.34f),
                           .bottom = Color::Hex(0x5a34d6, 0.2f),
                           .rimTop = Color::White(0.32f),
                           .rimBottom = Color::White(0.07f),
                           .rimWidth = 2};
/// A dark recess for a number, a list or a field.
constexpr PanelStyle kWell{.radius = 20,
                           .top = Color::Hex(0x070218, 0.8f),
                           .bottom = Color::Hex(0x160a40, 0.72f),
                           .rimTop = Color::Black(0.45f),
                           .rimBottom = Color::Hex(0xb9a3ff, 0.4f),
                           .rimWidth = 2};
/// The body of a popup.
constexpr PanelStyle kSheet =
    Neon({.radius = 40, .top = Color::Hex(0x3d1a94), .bottom = Color::Hex(0x170a47), .gloss = 0.04f},
         Color::Hex(0xc04dff));
/// A bar along the top or bottom edge of the screen.
constexpr PanelStyle kBar{.shadow = Color::Black(0.5f),
                          .shadowBlur = 24,
                          .top = Color::Hex(0x2c1578, 0.95f),
                          .bottom = Color::Hex(0x12083a, 0.95f),
                          .rimTop = Color::Hex(0xc9a6ff, 0.7f),
                          .rimBottom = Color::Hex(0xc9a6ff, 0.7f),
                          .rimWidth = 2};

constexpr Color kDimmer = kNight.WithAlpha(0.78f);

/// Tells `RichText` what the font names and sprite numbers in the game's texts stand for.
void DefineRichText();

}  // namespace Theme
