/*
 * Pins down the exact texts that numbers, money, coins and value lists turn into, how they are
 * parsed back, which typed characters are accepted, and how a running count shows on a text. The
 * conversions are plain calls compared with literals. The counts need the fixture, because they
 * advance with its frames and report their end through a callback.
 */
#include "foundation/foundation_test.h"
#include "foundation/large_number_converter.h"
#include "foundation/latin_char_validator.h"
#include "foundation/number_converter.h"
#include "foundation/number_format.h"
#include "foundation/number_transition.h"
#include "foundation/qb_serialize.h"
#include "platform/text.h"

namespace {

using testing::ElementsAre;

void ExpectTexts(const std::vector<std::pair<std::string, const char*>>& actualAndExpected) {
  for (const auto& [actual, expected] : actualAndExpected) EXPECT_EQ(actual, expected);
}

TEST(NumberTexts, Formats) {
  using namespace NumberFormat;
  // A double keeps 15 significant digits, so 0.1 + 0.2 reads 0.3 and 1.5e15, which has 16,
  // switches to an exponent. A float keeps 7. A negative value that rounds to zero loses its sign,
  // and GroupedCompact shows zero as nothing.
  ExpectTexts({{General(0.1 + 0.2), "0.3"},
               {General(999'999'999'999'999.0), "999999999999999"},
               {General(1.5e15), "1.5E+15"},
               {General(0.00001), "1E-05"},
               {General(-0.0), "0"},
               {General(0.3f), "0.3"},
               {General(12'345'678.0f), "1.234568E+07"},
               {Grouped(999), "999"},
               {Grouped(-123'456.7), "-123,457"},
               {Grouped(-0.2), "0"},
               {GroupedCompact(60'000), "60,000"},
               {GroupedCompact(1234.5), "1,234.5"},
               {GroupedCompact(0), ""},
               {Currency(-1234.5), "-$1,234.50"}});
}

TEST(NumberTexts, Parsing) {
  EXPECT_EQ(NumberFormat::TryParse<int>(" +12 "), 12);
  EXPECT_EQ(NumberFormat::TryParse<double>("1.5E+15"), 1.5e15);
  // 2147483648 is one more than a 32-bit int can hold.
  for (const char* text : {"", " ", "1.5", "2147483648", "+-1"})
    EXPECT_FALSE(StringExtension::IsInt(text)) << text;
  EXPECT_EQ(StringExtension::Double(""), 0);
  EXPECT_THROW(StringExtension::Int("1.5"), FormatError);
}

TEST(NumberTexts, ShortForms) {
  // From 1e15 on, letter pairs count the thousands like digits in base 26, with aa as zero. For
  // 1e93 that is (93 - 15) / 3 = 26, hence ba; for 1e306 it is 97 = 3 * 26 + 19, hence dt. The
  // suffix is chosen after rounding, so 999,999.5 already reads 1.000M.
  const std::pair<double, const char*> cases[] = {{0, "0"},
                                                  {2.5, "2"},
                                                  {999.5, "1,000"},
                                                  {-12'345, "-12345"},
                                                  {999'999, "999,999"},
                                                  {999'999.4, "999,999"},
                                                  {999'999.5, "1.000M"},
                                                  {1'000'500, "1.001M"},
                                                  {1'234'567, "1.235M"},
                                                  {999'999'999, "1.000B"},
                                                  {2.5e12, "2.500T"},
                                                  {1e16, "10.000aa"},
                                                  {1e93, "1.000ba"},
                                                  {1e306, "1.000dt"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(LargeNumberConverter::GetValueAndName(value, false, true), text);
  }
}

TEST(NumberTexts, MoneyAndCoins) {
  using namespace NumberConverter;
  // Amounts are in cents: 150,000 is $1,500. With the flag, ShowTotalCurrency drops the cents only
  // when they are zero. Coins lose their fraction without rounding up.
  ExpectTexts({{FromCentValueToString(50), "<mspace=.6em>50</mspace>c"},
               {FromCentValueToString(150'000), "$<mspace=.6em>1</mspace>,<mspace=.6em>500</mspace>"},
               {FromCentValueToString(1.5e8, true), "$<mspace=.6em>1</mspace>.<mspace=.6em>5</mspace>M"},
               {ShowTotalCurrency(10'000), "$100.00"},
               {ShowTotalCurrency(10'000, true), "$100"},
               {ShowTotalCurrency(123'450, true), "$1,234.50"},
               {NumberToCoinString(1'234'567.891), "1,234,567<sprite=0>"},
               {NumberToCoinString(999, true), "<s>999</s><sprite=0>"}});
}

TEST(ValueLists, JoinAndSplit) {
  using namespace QBSerialize;
  // Joining skips empty strings, but splitting keeps empty fields, so a list with gaps does not
  // survive the round trip.
  ExpectTexts({{Serialize(std::vector{1000.0, 2500.5}, ","), "1000,2500.5"},
               {Serialize(std::vector<std::string>{"", "a", "", "b"}, ","), "a,b"},
               {Serialize(5, "x"), "5;x"},
               {Serialize("", 5), "5"}});
  EXPECT_THAT(DeserializeToFields("a;;b", ';'), ElementsAre("a", "", "b"));
  EXPECT_THAT(DeserializeListField<double>("1,,2.5"), ElementsAre(1, 0, 2.5));
  // One unreadable field empties the whole list, whereas an empty field merely counts as 0.
  EXPECT_THAT(DeserializeListField<double>("1,x"), ElementsAre());
}

TEST(LatinCharValidator, TakesLatinTextOnly) {
  for (const char32_t typed : std::u32string(U"aZ9 Éÿœẞ\\\"_"))
    EXPECT_EQ(LatinCharValidator::Validate("", typed), typed);
  // × and ÷ sit among the accented letters in Unicode, so a plain range check would let them
  // through.
  for (const char32_t typed : std::u32string(U"%×÷Ж🍀"))
    EXPECT_EQ(LatinCharValidator::Validate("", typed), U'\0');
}

using NumberCounts = FoundationTest;

TEST_F(NumberCounts, ANamedCountReplacesTheRunningOneAndAFallEndsAtOnce) {
  Text& text = NewObject().Add<Text>(TextStyle{});
  std::string finished;
  NumberTransition::FromTo(
      0, 100, &text, "WIN ", "!", 1, false, [&] { finished += "first "; }, "win");
  // Half of the one-second count has passed, so it stands at 50.
  RunFrames(30);
  EXPECT_EQ(text.GetText(), "WIN 50!");

  // Reusing the name "win" drops the first count along with its callback, which is why "first"
  // never appears in finished.
  NumberTransition::FromToCash(
      0, 250, &text, "", "", 0.1f, [&] { finished += "second "; }, "win");
  Wait(2);
  EXPECT_EQ(text.GetText(), "$2.50");

  // The text and the callback are both checked before another frame runs.
  NumberTransition::FromTo(9000, 5000, &text, "", "", 1, true, [&] { finished += "fall"; });
  EXPECT_EQ(text.GetText(), "5,000<sprite=0>");
  EXPECT_EQ(finished, "second fall");
}

TEST_F(NumberCounts, ACountOutlivesItsTextHarmlessly) {
  Text& text = NewObject().Add<Text>(TextStyle{});
  NumberTransition::FromToCash(0, 100, &text, "", "", 1, [] { ADD_FAILURE() << "its screen is gone"; });
  // The count is still running here. Waiting past its one second shows that it neither touches the
  // destroyed text nor calls back.
  text.Object().Destroy();
  Wait(2);
}

}  // namespace
