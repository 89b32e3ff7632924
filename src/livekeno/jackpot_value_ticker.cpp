/*
 * Writes a jackpot's styled name and amount to the text, either in each frame or in short bursts
 * with a rest between, during which the old text stands. JackpotHandler supplies the moving
 * amount; timeCounter measures the rest and tickerTimeCounter the burst.
 */
#include "livekeno/jackpot_value_ticker.h"

#include "foundation/number_converter.h"
#include "livekeno/jackpot_handler.h"
#include "platform/frame_clock.h"
#include "platform/scene_object.h"
#include "platform/text.h"

void JackpotValueTicker::OnCreate() {
  jackpotText = Object().Get<Text>();
  jackpotText->SetText(prefix() + "-");
}

void JackpotValueTicker::OnUpdate() {
  if (!JackpotHandler::hasReceivedJackpotData()) return;
  const double current = JackpotHandler::GetCurrentJackpot(jackpotType);
  if (tickerType == TickerType::Linear) {
    Show(current);
  } else if (timeCounter < tickerFrequenz) {
    timeCounter += FrameClock::DeltaTime();
  } else {
    Step(current);
  }
}

void JackpotValueTicker::Step(double current) {
  // The first burst has no earlier amount to start from, so it takes 99 percent: 990 for 1000.
  if (oldStepByStepValue <= 0) oldStepByStepValue = current * 0.99f;
  // Tested before the division below, so a duration of 0 ends the step at once.
  if (tickerTimeCounter >= singleStepTickerDuration) {
    timeCounter = tickerTimeCounter = 0;
    oldStepByStepValue = current;
    return Show(current);
  }
  Show(Lerp(static_cast<float>(oldStepByStepValue), static_cast<float>(current),
            tickerTimeCounter / singleStepTickerDuration));
  tickerTimeCounter += FrameClock::DeltaTime();
}

void JackpotValueTicker::Show(double amount) const {
  jackpotText->SetText(prefix() + NumberConverter::ShowTotalCurrency(amount));
}

std::string JackpotValueTicker::prefix() const { return JackpotHandler::TierTag(jackpotType, ": "); }
