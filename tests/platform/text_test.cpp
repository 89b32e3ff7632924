/*
 * Checks the text helpers that work on plain strings and need no engine: rich text parsing, UTF-8
 * handling and the word filter. Much of it concerns input that players could type, which must come
 * through unchanged or be cleaned in a predictable way.
 */
#include <gtest/gtest.h>

#include "platform/bad_word_filter.h"
#include "platform/rich_text.h"
#include "platform/utf8.h"

namespace {

TEST(RichTextTest, TagsNestAndCloseInAnyOrder) {
  RichText::DefineFont("Fancy Font", {.family = "Fancy", .size = 99});
  // Closing a tag ends only its own effect, even when others opened later are still open. The size
  // of 50% makes 20 out of 40 and outlives the end of the bold. The named font brings its family,
  // but its size of 99 gives way to the size tag still open.
  const std::vector<TextRun> runs = RichText::Parse(
      R"(a<color=#ff0000><b>b</color><size=50%>c</b><font="Fancy Font"><mspace=.6em><s>d)", {.size = 40});
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[1].style, (TextStyle{.weight = 700, .size = 40, .color = Color::Red()}));
  EXPECT_EQ(runs[2].style, (TextStyle{.weight = 700, .size = 20}));
  EXPECT_EQ(runs[3].style, (TextStyle{.family = "Fancy", .size = 20}));
  EXPECT_TRUE(runs[3].struckThrough);
  EXPECT_FLOAT_EQ(runs[3].monospace, 0.6f);
}

TEST(RichTextTest, WhatIsNoTagStaysAndALiteralObeysNone) {
  // A tag with an unknown or unusable value, or a closing tag with nothing open, is shown as it
  // was typed.
  for (const char* text :
       {"1 < 2 > 0", "<3", "<>", "<color=plaid>", "<size=nan%>", "<size=1e9>", "</i>", "<sprite=-1>"}) {
    EXPECT_EQ(RichText::Plain(text), text);
  }
  // Parsing an escaped text must give back one unstyled run with the same characters, even where
  // removing one tag would leave another.
  for (const char* text : {"<b>bold</b>", "<lt>", "<<b>b>", "<size=900%>big"}) {
    const std::vector<TextRun> runs = RichText::Parse(RichText::Literal(text), {});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, text);
    EXPECT_EQ(runs[0].style, TextStyle{});
  }
  EXPECT_EQ(RichText::Plain(RichText::Literal("two\nlines\xff")), "two lines\uFFFD");
}

TEST(Utf8Test, RefusesMalformedSequencesAndNeverSplitsACharacter) {
  EXPECT_TRUE(Utf8::IsValid("aé€🍀"));
  // In order: a stray continuation byte, an overlong form, a character cut short, a surrogate, and
  // a value above the last code point.
  for (const char* text : {"\x80", "\xc0\xaf", "\xe2\x82", "\xed\xa0\x80", "\xf4\x90\x80\x80"})
    EXPECT_FALSE(Utf8::IsValid(text));
  // The limit counts characters, so two of them may take six bytes.
  EXPECT_EQ(Utf8::Truncate("é🍀€", 2), "é🍀");
}

TEST(BadWordFilterTest, EachCheckCleansItsKindAndLeavesHarmlessTalkAlone) {
  // Each star replaces one character, and the comma that touches the address goes with it. The
  // overlong word in capitals is lowered while the short one stays. Of a run of punctuation marks
  // the first three remain.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"oh sh1iit, motherFucker", "oh ******, ************"},
      {"see www.x.y or me@mail.com, ok", "see ******* or ************ ok"},
      {"JACKPOTTT WOW", "jackpottt WOW"},
      {"yes!!!!?!", "yes!!!"}};
  for (const auto& [text, cleaned] : cases) EXPECT_EQ(BadWordFilter::ReplaceAll(text), cleaned);
  for (const char* text : {"Classic pass, as I assume", "I won 455 on 7, 17... nice.Come on",
                           "Player #ABCDEFAB12", "Scunthorpe"}) {
    EXPECT_FALSE(BadWordFilter::Contains(text)) << text;
  }
  // Each check can be switched off by itself; with these two off, neither the capitals nor the
  // marks count.
  EXPECT_FALSE(BadWordFilter::Contains("SHOUTING!!!!", {.capitals = false, .punctuation = false}));
}

}  // namespace
