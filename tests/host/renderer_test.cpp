/*
 * Draws panels, text and pictures through the renderer into the software compositor, then judges
 * the finished pixels. Frame wraps the draw calls in BeginFrame and EndFrame, Place and Block
 * build their arguments, and PixelAt, CountOf and Ink read the result. Some tests also count
 * blended pixels or cache misses, to catch work that the picture itself would not show. The
 * typesetter, the raster cache and bitmap scaling are tested directly as well.
 */
#include "host/renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/software_compositor.h"
#include "host/typesetter.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

constexpr PixelSize kScreen{800, 600};
// Pixels hold alpha in the top byte, then red, green and blue.
constexpr std::uint32_t kBlack = 0xff000000;
constexpr std::uint32_t kWhite = 0xffffffff;
constexpr TextStyle kHeading{.family = "League Spartan", .weight = 700, .size = 40};

constexpr PanelStyle Flat(Color color) { return {.top = color, .bottom = color}; }

// The rectangle lies around its own origin and the transform carries it to the center, so turning
// and scaling happen about the middle. The clip is the whole screen until a test narrows it.
Placement Place(Vec2 center, Vec2 size, float degrees = 0, Vec2 scale = {1, 1}) {
  return {Transform::From(center, degrees, scale), Rect::Around({}, size), {{}, kScreen.AsVec2()}};
}

// The hash covers only the markup and the family. Blocks that differ just in size, outline or
// wrapping get the same one, so a test that needs them told apart must vary the text.
TextBlock Block(const std::string& markup, const TextStyle& style = kHeading, bool wraps = false) {
  return {.runs = RichText::Parse(markup, style),
          .wraps = wraps,
          .hash = std::hash<std::string>()(markup + std::string(style.family))};
}

class RendererTest : public testing::Test {
 protected:
  template <class Draw>
  void Frame(Draw draw) {
    renderer.BeginFrame(kScreen);
    draw();
    renderer.EndFrame();
  }

  /// With y up, as the game counts.
  std::uint32_t PixelAt(int x, int y) const { return compositor.Frame().Row(kScreen.height - 1 - y)[x]; }
  int CountOf(std::uint32_t pixel) const {
    return static_cast<int>(std::ranges::count(compositor.Frame().Pixels(), pixel));
  }

  /// Around all that is not black.
  Rect Ink() const {
    // Starts inside out, with min at the far corner and max at zero, so the first inked pixel sets
    // both. A black frame leaves it that way, which reads as empty.
    Rect ink{kScreen.AsVec2(), {}};
    for (int y = 0; y < kScreen.height; ++y) {
      for (int x = 0; x < kScreen.width; ++x) {
        if (PixelAt(x, y) == kBlack) continue;
        const Vec2 at = PixelSize{x, y}.AsVec2();
        ink = {{std::min(ink.min.x, at.x), std::min(ink.min.y, at.y)},
               {std::max(ink.max.x, at.x + 1), std::max(ink.max.y, at.y + 1)}};
      }
    }
    return ink;
  }

  SoftwareCompositor compositor;
  Renderer renderer{compositor};
};

TEST_F(RendererTest, WhatRestsLandsOnWholePixelsAndKeepsToItsClip) {
  Placement placement = Place({100.3f, 200.4f}, {40, 20});
  Frame([&] { renderer.DrawPanel(Flat(Color::White()), placement); });
  // The left edge would be at 100.3 - 20 = 80.3 and the lower one at 200.4 - 10 = 190.4. Both land
  // on whole pixels, so all 800 pixels are pure white with no blended rim.
  EXPECT_EQ(Ink(), (Rect{{80, 190}, {120, 210}}));
  EXPECT_EQ(CountOf(kWhite), 40 * 20);

  placement.clip = {{100, 0}, {800, 195}};
  Frame([&] { renderer.DrawPanel(Flat(Color::White()), placement); });
  EXPECT_EQ(Ink(), (Rect{{100, 190}, {120, 195}}));

  // The same scale is drawn for several frames so that the renderer can see it at rest. At 1.5 the
  // 40 by 20 panel covers 60 by 30.
  for (int frame = 0; frame < 5; ++frame) {
    Frame([&] {
      renderer.DrawPanel(Flat(Color::White()), Place({100.3f, 200.4f}, {40, 20}, 0, {1.5f, 1.5f}));
    });
  }
  EXPECT_EQ(CountOf(kWhite), 60 * 30) << "a scale that has come to rest is drawn sharp too";
}

TEST_F(RendererTest, TurnsCounterClockwiseAndMirrors) {
  constexpr PanelStyle kRedOverBlue{.top = Color::Red(), .bottom = {0, 0, 1, 1}};
  const auto isRed = [&](int x, int y) { return (PixelAt(x, y) >> 16 & 0xff) > 0xc0; };
  // Large enough to be shared among threads.
  const auto draw = [&](float degrees, Vec2 scale) {
    Frame([&] { renderer.DrawPanel(kRedOverBlue, Place({400, 300}, {560, 560}, degrees, scale)); });
  };

  // The panel spans 20 to 580 upwards. Mirrored, its red top lies at the bottom, so y = 40 is red
  // and y = 560 is not.
  draw(0, {1, -1});
  EXPECT_TRUE(isRed(400, 40) && !isRed(400, 560));
  // A quarter turn counter-clockwise carries the top to the left, so red is now at x = 140.
  draw(90, {1, 1});
  EXPECT_TRUE(isRed(140, 300) && !isRed(660, 300));
  EXPECT_NEAR(CountOf(kBlack), 800 * 600 - 560 * 560, 4 * 560);
  // After the turn the colors change only from left to right, so a column has one color all the
  // way. A row that differs would betray a border between the threads' shares. The outermost two
  // rows are left out because edges may be blended.
  for (int y = 22; y < 578; ++y) ASSERT_EQ(PixelAt(140, y), PixelAt(140, 300)) << "a seam in row " << y;
}

TEST_F(RendererTest, ATurnedRasterBlendsLittleMoreThanItsOwnPixels) {
  for (const float degrees : {30.0f, 45.0f, 120.0f}) {
    Frame([&] { renderer.DrawPanel(Flat(Color::White()), Place({400, 300}, {400, 20}, degrees)); });
    // The tolerance is one pixel all around the outline: 2 * (400 + 20) = 840.
    EXPECT_NEAR(800 * 600 - CountOf(kBlack), 400 * 20, 2 * 420) << degrees;
    // At 45 degrees the bounding box is about 297 pixels square, some 88,000 pixels, far over the
    // 24,000 allowed here.
    EXPECT_LT(compositor.PixelsBlended(), 3 * 400 * 20) << "the bounding box of " << degrees << " degrees";
  }
}

TEST_F(RendererTest, BlendsTintsAndAddedLight) {
  struct Case {
    Color tint;
    bool additive;
    std::uint32_t expected;
  };
  // An alpha of 0.6 is 153, or 0x99. White at that strength over blue gives 0x99 in red and green,
  // and 0x99 + 0x66 = 0xff in blue. Red leaves only 0x66 of the blue, unless it is added, when the
  // blue stays whole.
  for (const auto& [tint, additive, expected] :
       {Case{Color::White(0.6f), false, 0xff9999ff}, Case{Color::Red(), false, 0xffff0000},
        Case{Color::Red().WithAlpha(0.6f), false, 0xff990066},
        Case{Color::Red().WithAlpha(0.6f), true, 0xff9900ff}}) {
    Frame([&, tint = tint, additive = additive] {
      Placement placement = Place({50, 50}, {40, 40});
      renderer.DrawPanel(Flat({0, 0, 1, 1}), placement);
      placement.tint = tint;
      placement.additive = additive;
      renderer.DrawPanel(Flat(Color::White()), placement);
    });
    EXPECT_EQ(PixelAt(50, 35), expected);
  }
}

TEST_F(RendererTest, WhatAnOpaqueBackdropHidesIsNotBlended) {
  const Placement whole = Place(kScreen.AsVec2() / 2, kScreen.AsVec2());
  const auto paint = [&](float backdropAlpha) {
    Frame([&] {
      renderer.DrawPanel(Flat(Color::Red()), Place({400, 300}, {200, 100}));
      Placement backdrop = whole;
      backdrop.tint.a = backdropAlpha;
      renderer.DrawPanel(Flat({0, 0, 1, 1}), backdrop);
      renderer.DrawPanel(Flat(Color::White()), Place({100, 100}, {20, 10}));
    });
  };

  paint(1);
  // The red panel's 20,000 pixels are missing from the sum because the opaque backdrop covers
  // them. The white panel comes after the backdrop and still counts.
  EXPECT_EQ(compositor.PixelsBlended(), 800 * 600 + 20 * 10);
  EXPECT_EQ(CountOf(0xff0000ff), 800 * 600 - 20 * 10);
  EXPECT_EQ(CountOf(kWhite), 20 * 10);

  paint(0.5f);
  // At half alpha the red shows through, so all three panels are blended.
  EXPECT_EQ(compositor.PixelsBlended(), 200 * 100 + 800 * 600 + 20 * 10);
  EXPECT_NEAR(PixelAt(400, 300) >> 16 & 0xff, 0x80, 1) << "what a faded backdrop lets through";
}

TEST_F(RendererTest, CapitalsSitInTheMiddleInAnyFont) {
  for (const std::string_view family : {"League Spartan", "Roboto Condensed"}) {
    // These capitals have no descenders and look nearly the same from both sides, so the middle of
    // the ink is the middle of the letters.
    Frame([&] {
      renderer.DrawText(Block("HEH", {.family = family, .size = 120}), Place({400, 300}, {600, 200}));
    });
    EXPECT_NEAR(Ink().Center().y, 300, 1) << family;
    EXPECT_NEAR(Ink().Center().x, 400, 2) << family;
  }
}

TEST_F(RendererTest, TextShrinksIntoItsRectangle) {
  const std::string prose =
      "Pick up to ten numbers and watch twenty balls fall, then collect what you caught";
  const Rect room = Rect::Around({400, 300}, {300, 100});
  // The added full stop gives the wrapping block its own hash, as the markup would otherwise equal
  // that of the block before.
  for (const TextBlock& text :
       {Block(prose), Block(prose + ".", kHeading, true), Block(std::string(300, 'W'), kHeading, true),
        Block("A\nB\nC\nD"), Block("<mspace=2em>12:34:56</mspace> 🎉")}) {
    // The text gets a rectangle one pixel smaller on each side than the room, which leaves space
    // for soft edges.
    Frame([&] { renderer.DrawText(text, Place(room.Center(), room.Size() - Vec2{2, 2})); });
    const Rect ink = Ink();
    EXPECT_EQ(ink.Intersection(room), ink) << text.runs[0].text;
    // Filling 80 percent of either the width or the height is enough, since the tighter direction
    // decides the size.
    EXPECT_GT(std::max(ink.Size().x / 300, ink.Size().y / 100), 0.8f)
        << "shrunk too far: " << text.runs[0].text;
  }
}

TEST(TypesetterTest, ATextFitsUnshrunkInWhatWasMeasuredForIt) {
  Typesetter typesetter;
  const TextBlock text =
      Block("Good luck to <b>everyone</b> in the next draw", kHeading.Outlined(Color::Black()), true);
  // In so much room nothing has to shrink, which makes this unit the reference for the widths
  // below.
  const float unshrunk = typesetter.Fit(text, {5000, 5000}).unit;
  for (float width = 200; width < 900; width += 37) {
    const Vec2 size = typesetter.Measure(text, width);
    EXPECT_EQ(typesetter.Fit(text, {width, size.y}).unit, unshrunk) << width;
    // The measured width may be less than the one offered. Fitting into it must not move a line
    // break and force the text smaller.
    EXPECT_EQ(typesetter.Fit(text, size).unit, unshrunk) << width;
  }
  // With a fixed advance, narrow and wide digits must measure the same, or a running number would
  // jitter.
  EXPECT_EQ(typesetter.Measure(Block("<mspace=.6em>111</mspace>"), {}),
            typesetter.Measure(Block("<mspace=.6em>808</mspace>"), {}));
}

TEST_F(RendererTest, AnimationsDoNotThrashTheCache) {
  const PictureRef coin = Resources::LoadPicture("coins/coin");
  for (int frame = 0; frame < 100; ++frame) {
    const float growth = 1 + static_cast<float>(frame) / 100;
    Frame([&] {
      const Placement scaled = Place({400, 300}, {200, 100}, 0, {growth, growth});
      renderer.DrawPanel(Flat(Color::Red()), scaled);
      renderer.DrawText(Block("Win"), scaled);
      renderer.DrawPicture(*coin, Place({400, 300}, Vec2{100, 100} * growth));
    });
  }
  // That is 300 draws at scales from 1 to 1.99, so rasters have to be reused across scales.
  EXPECT_LT(renderer.Cache().MissCount(), 10u);

  const std::size_t bytesAtRest = renderer.Cache().Bytes();
  // Each count is a new text and needs a raster of its own, so the bound holds only if old ones
  // are dropped.
  for (int count = 0; count < 500; ++count) {
    Frame([&] { renderer.DrawText(Block(std::to_string(count)), Place({400, 300}, {200, 100})); });
  }
  EXPECT_LT(renderer.Cache().Bytes() - bytesAtRest, 200'000u) << "a counting text piles up";
}

TEST(RasterCacheTest, DropsTheLeastRecentlyUsedWhenOverBudget) {
  RasterCache cache(130'000);  // three rasters
  // Gives whether the key was still cached. A miss also stores it, so the order of calls matters.
  const auto use = [&](RasterCache::Key key) {
    const std::size_t misses = cache.MissCount();
    cache.Get(
        key,
        [] {
          return Raster(Bitmap({100, 100}), {});
        },
        RasterCache::Stay::Long);
    cache.EndFrame();
    return cache.MissCount() == misses;
  };
  // One raster takes at least 100 * 100 * 4 = 40,000 bytes, so the fourth goes over the budget.
  // Key 1 was used again before it, which leaves 2 as the oldest.
  for (const RasterCache::Key key : {1, 2, 3, 1, 4}) use(key);
  EXPECT_LE(cache.Bytes(), 130'000u);
  EXPECT_TRUE(use(1));
  // Asked last, because this miss puts 2 back and may push out another key.
  EXPECT_FALSE(use(2));
}

TEST(BitmapTest, ShrinkingAveragesFineDetail) {
  Bitmap stripes({700, 700});
  for (int y = 0; y < 700; y += 2) std::ranges::fill(stripes.Row(y), kWhite);
  const Bitmap small = stripes.Resampled({50, 31});
  // Each small row averages about 700 / 31 = 22.6 rows, half of them white, so alpha comes out
  // near 128. Picking single rows would give 0 or 255.
  for (const std::uint32_t pixel : small.Pixels()) ASSERT_NEAR(pixel >> 24, 128, 12);
}

TEST_F(RendererTest, ABrokenDownloadDrawsNothingAndIsNoFault) {
  // The signature is that of a PNG, but what follows is not a valid image, so only the decoder can
  // find out.
  const Picture broken{.name = "broken", .size = {64, 64}, .encoded = "\x89PNG\r\n\x1a\n cut short"};
  Frame([&] { renderer.DrawPicture(broken, Place({400, 300}, {64, 64})); });
  EXPECT_TRUE(Ink().IsEmpty());
  EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
