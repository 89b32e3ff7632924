#pragma once

#include <string>

#include "platform/component.h"
#include "protocol/live_keno_rules.h"

class Text;

enum class TickerType {
  Linear,      ///< Follows the amount in every frame.
  StepByStep,  ///< Counts up to it now and then.
};

/// Shows a jackpot's name and amount in its object's text.
class JackpotValueTicker : public Component {
 public:
  protocol::JackpotType jackpotType = protocol::JackpotType::Minor;
  TickerType tickerType = TickerType::Linear;
  float singleStepTickerDuration = 0.5f;
  float tickerFrequenz = 3;  ///< Seconds between steps.

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Step(double current);
  void Show(double amount) const;
  std::string prefix() const;

  Text* jackpotText = nullptr;
  double oldStepByStepValue = 0;
  float timeCounter = 3;        // since the last step
  float tickerTimeCounter = 0;  // into this step
};
