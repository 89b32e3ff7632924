#pragma once

#include "platform/layout_rect.h"
#include "scenes/mode_looks.h"
#include "scenes/theme.h"

/// How the live screen is divided.
///
///     | home menu info   MINOR   GRAND   MAJOR    balance settings |
///     | last numbers,       host, or the board           | winners |
///     | or the host                                      |         |
///     |                          tickets                           |
///     | chat |                   buttons                           |
namespace LiveLayout {

constexpr Color kAccent = LookOf(GameModeType::LiveKeno).accent;

// The canvases, from the back to the front. The popups follow at `Theme::kPopupOrder`.
constexpr int kStageOrder = Theme::kScreenOrder;
constexpr int kRackOrder = Theme::kScreenOrder + 1;  ///< Also the result panel.
/// The break screen, over the tickets that rise into the stage with a result, so they never hide a number.
constexpr int kBreakScreenOrder = Theme::kScreenOrder + 2;
constexpr int kTopBarOrder = Theme::kScreenOrder + 3;
constexpr int kChatOrder = Theme::kScreenOrder + 4;
constexpr int kCoinsOrder = Theme::kScreenOrder + 5;  ///< Coins on their way to the balance.
constexpr int kLoaderOrder = Theme::kScreenOrder + 6;
constexpr int kNoticeOrder = Theme::kPopupOrder + 1;  ///< Banners, which the ticket editor raises too.

// On a canvas.

/// During a show the tickets stay within this, risen or not. With a result they may rise over the stage.
constexpr float kRackHeight = 340;
constexpr LayoutRect kRack = At::BottomEdge(kRackHeight);
/// The lowest part of the rack, which its buttons share with the chat.
constexpr float kButtonRowHeight = 108;
/// The closed chat. It opens upward, over the rack and the stage.
constexpr Vec2 kChatBarSize{440, 84};
constexpr LayoutRect kChatCorner = At::BottomLeft({Theme::kGap, Theme::kSmallGap}, kChatBarSize);
/// At least 1920 by 612.
constexpr LayoutRect kStage = At::Fill({.top = Theme::kTopBarHeight, .bottom = kRackHeight});

// In the top bar.

constexpr LayoutRect kJackpots = At::Center({-64, 0}, {1120, Theme::kTopBarHeight});

// On the stage.

constexpr Vec2 kBoardCellSize{90, 68};
constexpr Vec2 kBoardSize{kBoardCellSize.x * 10 + 28, kBoardCellSize.y * 8 + 28};
constexpr LayoutRect kBoard = At::Center({30, 0}, kBoardSize);

/// The inset from the middle half of the stage to a column: less than none, as the column reaches beyond it
/// to stand as tall as the board on the smallest stage.
constexpr float kColumnOverhang = 612 / 4.0f - kBoardSize.y / 2;
/// A column of the stage between two distances from its middle, which takes half of a tall screen's extra
/// height.
constexpr LayoutRect Column(float left, float right) {
  return At::Span({0.5f, 0.25f}, {0.5f, 0.75f}, {left, kColumnOverhang, -right, kColumnOverhang});
}
constexpr LayoutRect kBreakScreen = Column(-936, -376);
constexpr LayoutRect kWinners = Column(510, 936);

// On a canvas again.

/// The opened chat grows from the chat's corner over the break screen, which it covers whole on any screen
/// so that none of that peeks out from behind it: 4 above its top and 168 beyond its right side, 728 by 924
/// at 16:9, taller on a tall screen and wider on a wide one.
constexpr LayoutRect kChatWindow =
    At::Span({0, 0}, {0.5f, 0.75f},
             {.left = Theme::kGap,
              .top = 0.75f * Theme::kTopBarHeight - 0.25f * kRackHeight + kColumnOverhang - 4,
              .right = 376 - 168,
              .bottom = Theme::kSmallGap});

}  // namespace LiveLayout
