/*
 * Gives two font names the amount style, and sprite numbers their images; 0 and 2 share the coin.
 */
#include "scenes/theme.h"

#include "platform/rich_text.h"

void Theme::DefineRichText() {
  RichText::DefineFont("Avenir Next Condensed Grand", kAmount);
  RichText::DefineFont("Avenir Next Condensed Win 10 Resource", kAmount);

  RichText::DefineSprite(0, "coins/coin");
  RichText::DefineSprite(2, "coins/coin");
  RichText::DefineSprite(17, "icons/edit");
}
