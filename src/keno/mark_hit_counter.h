#pragma once

#include "platform/component.h"

class Text;

/// Counts the picks and the round's catches.
class MarkHitCounter : public Component {
 public:
  Text* markText = nullptr;
  Text* hitText = nullptr;

 private:
  void OnEnable() override;
  void MarksUpdated();
  void RefreshHitCounter(int newHits);
};
