/*
 * Shows one panel row: a hit count, its win and a lit or unlit look.
 */
#include "keno/paytable_item.h"

#include "foundation/number_format.h"
#include "livekeno/jackpot_handler.h"
#include "platform/scene_object.h"
#include "platform/text.h"

void PaytableItem::Show() { Object().SetActive(true); }

void PaytableItem::Hide() { Object().SetActive(false); }

void PaytableItem::Init(int hits, double value, bool hasJackpots) {
  const std::optional<protocol::JackpotType> jackpot = protocol::JackpotForHits(hits);
  hitText->SetText(std::to_string(hits));
  // The jackpot's tag needs both a panel with jackpots and a tier for this hit count.
  winText->SetText((hasJackpots && jackpot ? JackpotHandler::TierTag(*jackpot) + " + " : "") +
                   NumberFormat::General(value));
  // Only the highlight is switched off here; the text colours change in SetLit.
  highlight->SetActive(false);
}

void PaytableItem::HighlightItem() { SetLit(true); }

void PaytableItem::ResetItem() { SetLit(false); }

void PaytableItem::SetLit(bool lit) {
  highlight->SetActive(lit);
  hitText->color = winText->color = lit ? highlightColor : defaultColor;
}
