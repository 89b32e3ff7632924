#include "foundation/audio_tester.h"

#include <fmt/format.h>

#include "foundation/number_format.h"
#include "platform/log.h"
#include "protocol/live_keno_rules.h"

using NumberFormat::General;

void AudioTester::Dummy() {
  // TODO(wire): HostVoiceHandler::ReadPhrase(PHRASE_LETS_START), ReadNumber(13), ReadRandomJoke,
  // ReadRandomPhrase
}

void AudioTester::OnStart() {
  // TODO(wire): HostVoiceHandler::OnAudioCompleted.AddListener(this, &AudioTester::OnAudioCompleted);
  StartRoutine(ReadAfter(3));
}

Routine AudioTester::ReadAfter(float delay) {
  co_await Seconds{delay};
  dateTime = DateTime::Now();
  if (counter >= numbersToRead.size()) {
    Log::Info(fmt::format("Total: {} Avg: {}", General(secondsTotal),
                          General(secondsTotal / protocol::kHighestNumber)));
    co_return;
  }
  // TODO(wire): HostVoiceHandler::ReadNumber(numbersToRead[counter]);
  ++counter;
}

void AudioTester::OnAudioCompleted() {
  if (counter == 0) return;  // the host has finished something else
  const double seconds = (DateTime::Now() - dateTime).TotalSeconds();
  secondsTotal += seconds;
  Log::Info(fmt::format("{}: {}", numbersToRead[counter - 1], General(seconds)));
  StartRoutine(ReadAfter(0));
}
