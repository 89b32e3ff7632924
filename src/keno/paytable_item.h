#pragma once

#include "platform/color.h"
#include "platform/component.h"

class Text;

/// One row of the paytable panel.
class PaytableItem : public Component {
 public:
  Text* hitText = nullptr;
  Text* winText = nullptr;
  SceneObject* highlight = nullptr;  ///< Behind the texts; active only while the row is lit.
  Color defaultColor = Color::White();
  Color highlightColor = Color::White();

  void Show();
  void Hide();
  void Init(int hits, double value, bool hasJackpots);
  void HighlightItem();
  void ResetItem();

 private:
  void SetLit(bool lit);
};
