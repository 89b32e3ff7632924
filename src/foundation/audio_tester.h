#pragma once

#include <cstddef>
#include <vector>

#include "platform/component.h"
#include "platform/date_time.h"

/// A developer's tool: logs how long the Live Keno host takes to read numbers.
class AudioTester : public Component {
 public:
  std::vector<int> numbersToRead{60, 76, 66, 67};

  /// Asks for four lines at once, each cutting off the one before.
  void Dummy();

 private:
  void OnStart() override;
  Routine ReadAfter(float delay);
  void OnAudioCompleted();

  std::size_t counter = 0;
  DateTime dateTime;  // when the present reading began
  double secondsTotal = 0;
};
