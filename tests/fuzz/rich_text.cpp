// The markup of texts. Whatever a player wrote is shown through RichText::Literal, which must read back
// exactly as written, with none of its tags obeyed.

#include "platform/rich_text.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view markup(reinterpret_cast<const char*>(data), size);
  const TextStyle base;
  static_cast<void>(RichText::Parse(markup, base));
  static_cast<void>(RichText::Plain(markup));

  const std::string literal = RichText::Literal(markup);
  for (const TextRun& run : RichText::Parse(literal, base)) {
    if (run.sprite || run.struckThrough || run.monospace != 0) std::abort();
  }
  // What the literal reads as, quoted again, is the same literal.
  if (RichText::Literal(RichText::Plain(literal)) != literal) std::abort();
  return 0;
}
