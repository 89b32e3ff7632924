/*
 * Offers the numbers from 1 to `BaseGame::numberRange` in a chooser, and converts between a number
 * and the chooser's zero-based value. The caption is coloured on enabling and on a change of
 * value, the list's entries when it opens, by the active game's picks at that moment.
 */
#include "keno/debug/dropdown_pick.h"

#include <algorithm>

#include "keno/base_game.h"
#include "keno/game_handler.h"
#include "platform/chooser.h"
#include "platform/scroll_area.h"
#include "platform/text.h"

namespace {

constexpr float kEntryHeight = 100;

Color ColorOf(int number) {
  // Before a game exists, every number counts as not picked.
  const bool picked = GameHandler::activeGame && GameHandler::activeGame->IsPick(number);
  return picked ? DropdownPick::kPicked : DropdownPick::kNotPicked;
}

}  // namespace

DropdownPick::DropdownPick(Chooser& dropdown, int number) : dropdown(dropdown) {
  std::vector<std::string> options;
  for (int option = 1; option <= BaseGame::numberRange; ++option) options.push_back(std::to_string(option));
  dropdown.SetOptions(std::move(options));
  SetNumber(number);
}

std::vector<int> DropdownPick::NumbersOf(std::span<DropdownPick* const> dropdowns) {
  std::vector<int> numbers;
  for (const DropdownPick* pick : dropdowns) numbers.push_back(pick->Number());
  return numbers;
}

int DropdownPick::Number() const { return dropdown.Value() + 1; }

void DropdownPick::SetNumber(int number) { dropdown.SetValue(number - 1); }

void DropdownPick::OnEnable() {
  ListenWhileEnabled(dropdown.onValueChanged, &DropdownPick::ColorCaption);
  ListenWhileEnabled(dropdown.onOpened, &DropdownPick::OnListOpened);
  ColorCaption();
}

void DropdownPick::ColorCaption() { dropdown.caption->color = ColorOf(Number()); }

void DropdownPick::OnListOpened(ScrollArea* list) {
  // The children must stand in the order of the options, as the number is counted and not read
  // from the text.
  for (int number = 1; SceneObject * entry : list->content->Children()) {
    entry->GetInChildren<Text>()->color = ColorOf(number++);
  }
  SetDropdownContentPosition(*list);
}

void DropdownPick::SetDropdownContentPosition(ScrollArea& list) const {
  const float travel = list.content->Size().y - list.Object().Size().y;
  const float fromTop = static_cast<float>(dropdown.Value()) * kEntryHeight;
  // Position 1 is the top. With content 8000 high in a list 1000 high, number 36 lies 3500 down a
  // travel of 7000, giving 0.5; number 80 would give 7900 / 7000, which is capped so that the
  // position stops at 0.
  list.SetNormalizedPosition(Axis::Y, 1 - std::min(fromTop / travel, 1.0f));
}
