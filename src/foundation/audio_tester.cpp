/*
 * Reads the listed numbers one after another and logs the seconds each takes. ReadAfter starts a
 * reading, and the host's completion event logs it and calls ReadAfter again, until the list is
 * used up and the totals are logged.
 */
#include "foundation/audio_tester.h"

#include <fmt/format.h>

#include "foundation/number_format.h"
#include "livekeno/host_voice_handler.h"
#include "platform/log.h"
#include "protocol/live_keno_rules.h"

using NumberFormat::General;

void AudioTester::Dummy() {
  HostVoiceHandler::ReadPhrase(HostVoiceHandler::PHRASE_LETS_START);
  HostVoiceHandler::ReadNumber(13);
  HostVoiceHandler::ReadRandomJoke();
  HostVoiceHandler::ReadRandomPhrase();
}

void AudioTester::OnStart() {
  HostVoiceHandler::OnAudioCompleted.AddListener(this, &AudioTester::OnAudioCompleted);
  StartRoutine(ReadAfter(3));
}

Routine AudioTester::ReadAfter(float delay) {
  co_await Seconds{delay};
  // Taken after the wait, so the delay isn't counted as reading time.
  dateTime = DateTime::Now();
  if (counter >= numbersToRead.size()) {
    Log::Info(fmt::format("Total: {} Avg: {}", General(secondsTotal),
                          General(secondsTotal / protocol::kHighestNumber)));
    co_return;
  }
  HostVoiceHandler::ReadNumber(numbersToRead[counter]);
  ++counter;
}

void AudioTester::OnAudioCompleted() {
  if (counter == 0) return;  // the host has finished something else
  const double seconds = (DateTime::Now() - dateTime).TotalSeconds();
  secondsTotal += seconds;
  // ReadAfter has already moved the counter on: during the first reading it is 1, and the number
  // read is at 0.
  Log::Info(fmt::format("{}: {}", numbersToRead[counter - 1], General(seconds)));
  StartRoutine(ReadAfter(0));
}
