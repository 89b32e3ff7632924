#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"
#include "platform/text_style.h"

/// A stretch of text in one style, or one inline picture.
struct TextRun {
  std::string text;   ///< Valid UTF-8. Empty for a picture.
  PictureRef sprite;  ///< One em high, centred on the capitals.
  TextStyle style;
  bool struckThrough = false;
  float monospace = 0;  ///< Unless zero, the advance of every character, in ems.
};

/// The markup of all texts: <color=#ff50f3> or <color=yellow>, <size=70%>, <b>, <s>, <font="name">,
/// <mspace=.6em>, each with its closing tag, and <sprite=0>. Whatever is no such tag is shown as it stands.
class RichText {
 public:
  /// The one way to show a text that a player wrote: markup that reads exactly as `text`, on one line, with
  /// none of its tags obeyed.
  static std::string Literal(std::string_view text);

  static std::vector<TextRun> Parse(std::string_view markup, const TextStyle& base);
  /// What the markup reads as, without tags and pictures.
  static std::string Plain(std::string_view markup);

  /// A font tag takes all of the style but its size.
  static void DefineFont(std::string name, const TextStyle& style);
  static void DefineSprite(int index, std::string pictureName);
};
