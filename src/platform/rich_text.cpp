/*
 * Turns markup into runs of uniformly styled text and sprites. Parser walks the markup once,
 * gathers text, and closes a run whenever the set of open tags changes; each new run starts from
 * the base style and has the open tags applied to it. What isn't a known, well-formed tag stays
 * visible as text. Fonts and sprites come from two shared tables, which must be filled before the
 * markup that names them is parsed. Literal is the counterpart that protects plain text from being
 * read as markup.
 */
#include "platform/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <map>
#include <optional>

#include "platform/resources.h"
#include "platform/utf8.h"

namespace {

constexpr std::string_view kLessThanTag = "<lt>";
// Counts the brackets too. It also keeps the search for a closing bracket short after each stray
// less-than sign.
constexpr std::size_t kLongestTag = 64;
// Limits the work for each run, since AddRun applies every open tag anew. An opening tag beyond
// this depth is shown as text.
constexpr std::size_t kDeepestNesting = 16;

std::map<std::string, TextStyle, std::less<>> fonts;
std::map<int, std::string> sprites;

/// What an opening tag does to the runs that it encloses.
using Restyle = std::function<void(TextRun&)>;

// Succeeds only if the number uses up the whole text: "12" parses, "12px" and an empty text don't.
template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

/// A number above zero and up to `limit`, followed by `unit`.
std::optional<float> ParseLength(std::string_view text, std::string_view unit, float limit) {
  if (!text.ends_with(unit)) return std::nullopt;
  const std::optional<float> number = ParseWhole<float>(text.substr(0, text.size() - unit.size()));
  // The comparisons also refuse "nan" and "inf", which from_chars accepts as numbers.
  return number && *number > 0 && *number <= limit ? number : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 6> kNamed{{{"white", 0xffffff},
                                                                                     {"black", 0},
                                                                                     {"red", 0xff0000},
                                                                                     {"green", 0x00ff00},
                                                                                     {"yellow", 0xffeb04},
                                                                                     {"orange", 0xff8000}}};
  for (const auto& [name, rgb] : kNamed) {
    if (text == name) return Color::Hex(rgb);
  }
  // The length is checked here because the parser of digits would accept shorter and longer
  // numbers as well.
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const std::optional<std::uint32_t> digits = ParseWhole<std::uint32_t>(text.substr(1), 16);
  if (!digits) return std::nullopt;
  // With eight digits the last two are the opacity: "#ff800080" gives the colour ff8000 and
  // 128/255, about one half.
  return text.size() == 7 ? Color::Hex(*digits)
                          : Color::Hex(*digits >> 8, static_cast<float>(*digits & 0xff) / 255);
}

/// Empty for what is no opening tag.
Restyle ParseOpeningTag(std::string_view name, std::string_view value, float baseSize) {
  // Takes the larger weight, so a font that is already heavier isn't made lighter.
  if (name == "b") return [](TextRun& run) { run.style.weight = std::max(run.style.weight, 700); };
  if (name == "s") return [](TextRun& run) { run.struckThrough = true; };
  if (name == "color") {
    if (const auto color = ParseColor(value))
      return [color](TextRun& run) { run.style = run.style.Colored(*color); };
  } else if (name == "size") {
    // A percentage refers to the base size, not to an enclosing size tag: with a base of 40, 150%
    // gives 60, and 50% nested inside it gives 20.
    const auto percent = ParseLength(value, "%", 1000);
    if (const auto size = percent ? baseSize * *percent / 100 : ParseLength(value, "", 1000)) {
      return [size](TextRun& run) { run.style.size = *size; };
    }
  } else if (name == "mspace") {
    if (const auto ems = ParseLength(value, "em", 10)) return [ems](TextRun& run) { run.monospace = *ems; };
  } else if (name == "font") {
    if (const auto font = fonts.find(value); font != fonts.end()) {
      // Replaces the style built up by the enclosing tags except for its size, so the order of
      // nesting matters.
      return [font](TextRun& run) { run.style = font->second.Sized(run.style.size); };
    }
  }
  return nullptr;
}

// Serves for one call of Parse, which moves the runs out. Text in `pending` belongs to the tags
// open at that moment, so EndRun must come before any change to `open`. The names in `open` are
// views into the markup, which has to outlive the parsing.
class Parser {
 public:
  explicit Parser(const TextStyle& base) : base(base) {}

  std::vector<TextRun> Parse(std::string_view markup) {
    while (!markup.empty()) {
      const std::size_t tagEnd = markup[0] == '<' ? markup.substr(0, kLongestTag).find('>') : markup.npos;
      const bool isTag = tagEnd != markup.npos && Obey(markup.substr(0, tagEnd + 1));
      // The search starts at 1 so that a refused less-than sign is itself taken as text; otherwise
      // the piece would have length 0 and the loop would never end. A refused tag is added
      // together with the text after it, up to the next less-than sign.
      const std::size_t length = isTag ? tagEnd + 1 : std::min(markup.find('<', 1), markup.size());
      if (!isTag) pending += markup.substr(0, length);
      markup.remove_prefix(length);
    }
    EndRun();
    return std::move(runs);
  }

 private:
  struct OpenTag {
    std::string_view name;
    Restyle restyle;
  };

  // Returns false for what isn't a valid tag, and Parse then shows it as text.
  bool Obey(std::string_view tag) {
    if (tag == kLessThanTag) {
      // Goes straight into the text, so it is never read as the start of a tag and doesn't split
      // the run.
      pending += '<';
      return true;
    }
    const std::string_view body = tag.substr(1, tag.size() - 2);
    if (body.starts_with('/')) return Close(body.substr(1));

    const std::string_view name = body.substr(0, body.find('='));
    // Without an equals sign, the name fills the body and size + 1 would lie past its end, where
    // substr throws; the limit gives an empty value instead. For "size=20" the value starts at 5.
    std::string_view value = body.substr(std::min(name.size() + 1, body.size()));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    if (name == "sprite") return AddSprite(value);

    Restyle restyle = ParseOpeningTag(name, value, base.size);
    // Checked before EndRun, so a refused tag leaves the current run in one piece.
    if (!restyle || open.size() >= kDeepestNesting) return false;
    EndRun();
    open.push_back({name, std::move(restyle)});
    return true;
  }

  // Closes the latest open tag of that name, even if others were opened after it; those stay in
  // force. A closing tag with no partner is swallowed without effect on the style.
  bool Close(std::string_view name) {
    static constexpr std::array<std::string_view, 6> kPaired{"b", "s", "color", "size", "mspace", "font"};
    if (std::ranges::find(kPaired, name) == kPaired.end()) return false;
    EndRun();
    const auto latest = std::ranges::find(open.rbegin(), open.rend(), name, &OpenTag::name);
    // A reverse iterator's base lies one element further on, so it is advanced first to make erase
    // hit the tag that was found.
    if (latest != open.rend()) open.erase(std::next(latest).base());
    return true;
  }

  bool AddSprite(std::string_view value) {
    // A value that is no whole number is looked up as -1.
    const auto sprite = sprites.find(ParseWhole<int>(value).value_or(-1));
    if (sprite == sprites.end()) return false;
    // The text before the sprite must become a run first, or it would end up behind it.
    EndRun();
    // If the picture can't be loaded, the tag still counts as obeyed and nothing appears in its
    // place.
    if (PictureRef picture = Resources::LoadPicture(sprite->second)) AddRun().sprite = std::move(picture);
    return true;
  }

  TextRun& AddRun() {
    TextRun& run = runs.emplace_back(TextRun{.style = base});
    // Applied from the outermost to the innermost, so that the inner tag wins where two set the
    // same property.
    for (const OpenTag& tag : open) tag.restyle(run);
    return run;
  }

  void EndRun() {
    // Adjacent tags with no text between them thus leave no empty runs.
    if (pending.empty()) return;
    std::erase(pending, '\0');
    AddRun().text = Utf8::Encode(Utf8::Decode(std::exchange(pending, {})));
  }

  TextStyle base;
  std::vector<OpenTag> open;
  std::vector<TextRun> runs;
  std::string pending;
};

/// Line breaks, other controls, and the marks that would turn the text around them backwards.
bool IsControl(char32_t c) {
  // 0x2028 and 0x2029 separate lines and paragraphs; the ranges after them hold the direction
  // embeddings, overrides and isolates.
  return c < 0x20 || (c >= 0x7f && c < 0xa0) || (c >= 0x2028 && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

// Use it for text that is to be shown as it is, such as a typed name, before putting it into
// markup. A less-than sign becomes the tag that Parse turns back into one, and control characters
// become spaces.
std::string RichText::Literal(std::string_view text) {
  std::string markup;
  for (const char32_t character : Utf8::Decode(text)) {
    if (character == '<') {
      markup += kLessThanTag;
    } else {
      markup += Utf8::Encode(IsControl(character) ? U' ' : character);
    }
  }
  return markup;
}

std::vector<TextRun> RichText::Parse(std::string_view markup, const TextStyle& base) {
  return Parser(base).Parse(markup);
}

std::string RichText::Plain(std::string_view markup) {
  std::string plain;
  // Sprites add nothing, since their runs have no text. The style doesn't matter here, so a
  // default one is passed.
  for (const TextRun& run : Parse(markup, {})) plain += run.text;
  return plain;
}

// Defining a name again replaces its style for later parsing; runs already parsed keep theirs.
void RichText::DefineFont(std::string name, const TextStyle& style) { fonts[std::move(name)] = style; }

// Stores just the name; the picture is loaded when a tag that uses the index is parsed.
void RichText::DefineSprite(int index, std::string pictureName) { sprites[index] = std::move(pictureName); }
