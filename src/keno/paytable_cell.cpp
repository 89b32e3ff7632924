/*
 * Puts one grid cell into one of its looks: a win, a stroke or a jackpot's name. Most looks set
 * the text and centre line through SetContent and then choose the borders. The colour, position
 * and size set for the grand jackpot are not restored by the other looks.
 */
#include "keno/paytable_cell.h"

#include "livekeno/jackpot_handler.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/text.h"

void PaytableCell::SetCellText(std::string text, bool mostBottom) {
  SetContent(std::move(text), nullptr);
  ShowBorders(mostBottom);
}

void PaytableCell::SetLastCellText(std::string text) {
  SetContent(std::move(text), nullptr);
  HideBorders();
}

void PaytableCell::SetCellStrikeThrough(bool mostBottom) {
  SetContent("", centerLineSmall);
  ShowBorders(mostBottom);
}

void PaytableCell::OutOfRangeStrikeThrough() {
  SetContent("", centerLineBig);
  HideBorders();
}

void PaytableCell::SetJackpotCell(JackpotType type) {
  Log::Info("SetJackpotCell");
  // The protocol's tiers are numbered one higher than this enum, so minor (0) becomes 1 and grand
  // (2) becomes 3.
  const auto tier = static_cast<protocol::JackpotType>(static_cast<int>(type) + 1);
  SetContent(JackpotHandler::TierTag(tier) + " <color=white>+</color>", nullptr);
  if (type != JackpotType::grand) return;
  cellText->color = Color::White();
  cellText->Object().SetAnchoredPosition({-40, 0});
  cellText->Object().SetSizeDelta({-10, -10});
}

void PaytableCell::SetGrandJackpotCellNeigbour() {
  OutOfRangeStrikeThrough();
  // With a centred pivot, moving 20 left while losing 40 of width keeps the left end in place and
  // frees 40 on the right.
  centerLineBig->SetAnchoredPosition({-20, 0});
  centerLineBig->SetSizeDelta({-40, 4});
}

void PaytableCell::SetContent(std::string text, const SceneObject* line) {
  cellText->SetText(std::move(text));
  // A null line matches neither stroke, so both are hidden and none is left from an earlier look.
  centerLineBig->SetActive(line == centerLineBig);
  centerLineSmall->SetActive(line == centerLineSmall);
}

void PaytableCell::ShowBorders(bool mostBottom) {
  borderLeft->SetActive(true);
  borderRight->SetActive(true);
  borderBottom->SetActive(mostBottom);
}

void PaytableCell::HideBorders() {
  for (SceneObject* border : {borderLeft, borderRight, borderBottom, borderTop}) border->SetActive(false);
}
