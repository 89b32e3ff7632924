#pragma once

#include "platform/component.h"

class Text;

/// The balance in credits, in the live scene. It counts up when it grows.
class LiveKenoCashlogicUI : public Component {
 public:
  Text* creditAmountText = nullptr;

  static double GetCustomCurrCredit(double customCash) { return customCash; }

 private:
  void OnEnable() override;
  void TransitionCashChange(double oldValue, double newValue);
};
