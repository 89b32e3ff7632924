/*
 * Keeps a value clamped to the options and builds the list anew from the templates on each tap.
 * Choosing an entry closes the list before the value changes, so listeners to the value find it
 * closed.
 */
#include "platform/chooser.h"

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/layout.h"
#include "platform/scroll_area.h"
#include "platform/text.h"

void Chooser::SetOptions(std::vector<std::string> texts) {
  options = std::move(texts);
  // A shorter set of options may pull the value down here, without raising `onValueChanged`.
  SetValueWithoutNotify(value);
}

void Chooser::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  if (value != before) onValueChanged.Invoke(value);
}

void Chooser::SetValueWithoutNotify(int index) {
  // With no options the upper bound is -1 and the outer `max` lifts the value to 0, so the caption
  // must test for emptiness before indexing.
  value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  caption->SetText(options.empty() ? "" : options[value]);
}

void Chooser::OnTap(const PointerEvent&) {
  CloseList();
  list = &Object().GetInParents<Canvas>()->Object().Instantiate(listTemplate);
  list->Get<Button>()->onClick.AddListener(this, &Chooser::CloseList);

  auto* area = list->GetInChildren<ScrollArea>();
  for (int index = 0; index < static_cast<int>(options.size()); ++index) {
    SceneObject& entry = area->content->Instantiate(entryTemplate);
    entry.name = "option-" + std::to_string(index);
    entry.GetInChildren<Text>()->SetText(options[index]);
    entry.Get<Button>()->onClick.AddListener(this, [this, index] {
      CloseList();
      SetValue(index);
    });
  }
  LayoutRule::RebuildNow(*list);
  onOpened.Invoke(area);
}

void Chooser::CloseList() {
  // The member is cleared first, so a call that comes back here during the destruction finds
  // nothing left to destroy.
  if (list) std::exchange(list, nullptr)->Destroy();
}
