/*
 * Plays the win loop from a routine that waits three frames, loops for `duration` seconds and
 * closes with the end sound. Each start cancels the run before it, so that an old run can't stop a
 * new loop.
 */
#include "keno/win_sound_loop_handler.h"

#include "foundation/audio_names.h"
#include "foundation/lerp_helper.h"
#include "platform/audio.h"

void WinSoundLoopHandler::PlayWinSound() {
  CancelSound();
  PlaySoundEnumerator = StartRoutine(PlaySound());
}

void WinSoundLoopHandler::LoopWinSound(float seconds) {
  duration = seconds;
  PlayWinSound();
}

void WinSoundLoopHandler::CancelSound() {
  // Stopping the audio alone is not enough: during the first three frames the routine has yet to
  // start the loop.
  PlaySoundEnumerator.Stop();
  Audio::Stop(AudioNames::win_loop);
}

void WinSoundLoopHandler::StopWinSound() {
  // No chord is played if the loop isn't sounding yet or the chord is already playing.
  if (Audio::IsPlaying(AudioNames::win_loop) && !Audio::IsPlaying(AudioNames::win_loop_end)) {
    Audio::Play(AudioNames::win_loop_end);
  }
  CancelSound();
}

/// Its routine ends with it, and the loop would play on for good.
void WinSoundLoopHandler::OnDisable() { CancelSound(); }

Routine WinSoundLoopHandler::PlaySound() {
  co_await LerpHelper::WaitFrames(3);
  Audio::Play(AudioNames::win_loop);
  co_await Seconds{duration};
  Audio::Stop(AudioNames::win_loop);
  Audio::Play(AudioNames::win_loop_end);
}
