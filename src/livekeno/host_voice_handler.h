#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"

/// The voice of the Live Keno host. She says one thing at a time: each reading stops the one before.
class HostVoiceHandler {
 public:
  static constexpr std::string_view PHRASE_WELCOME_TO_LIVE_KENO = "phrase_welcome_to_live_keno";
  static constexpr std::string_view PHRASE_NEXT_DRAW_BEGINS_IN_TWO_MINUTES =
      "phrase_next_draw_begins_in_two_minutes";
  static constexpr std::string_view PHRASE_NEXT_DRAW_BEGINS_IN_ONE_MINUTE =
      "phrase_next_draw_begins_in_one_minute";
  static constexpr std::string_view PHRASE_NEXT_DRAW_IN_30_SECONDS = "phrase_next_draw_in_30_seconds";
  static constexpr std::string_view PHRASE_ARE_YOUR_READY = "phrase_are_you_ready";
  static constexpr std::string_view PHRASE_LETS_START = "phrase_lets_start";
  static constexpr std::string_view PHRASE_DONT_FORGET_TO_BUY_YOUR_TICKETS =
      "phrase_dont_forget_to_buy_your_tickets";
  static constexpr std::string_view PHRASE_HOW_ARE_YOUR_FEELING_TODAY = "phrase_how_are_you_feeling_today";
  static constexpr std::string_view PHRASE_HOWS_YOUR_DAY = "phrase_hows_your_day";
  static constexpr std::string_view PHRASE_THE_ROOM_IS_FILLING_UP = "phrase_the_room_is_filling_up";
  static constexpr std::string_view PHRASE_WE_ARE_HAPPY_TO_SEE_YOU_HERE =
      "phrase_we_are_happy_to_see_you_here";
  static constexpr int jokeCount = 58;

  static inline Event<> OnAudioStarted;
  /// She has finished, or was stopped.
  static inline Event<> OnAudioCompleted;
  /// She has read a number to its end.
  static inline Event<> OnNumberAudioCompleted;

  /// From 10 on, the digits come first: "four and five, forty-five".
  static void ReadNumber(int number);
  static void ReadPhrase(std::string_view phraseID);
  /// Neither repeats itself before it has said all that it knows.
  static void ReadRandomPhrase();
  static void ReadRandomJoke();
  static void StopTalking();

 private:
  static void QueueNumber(int number);
  static void PlayNextQueuedAudio();
  static void AudioComplete();
  static void FillPhraseQueue();
  static void FillJokeQueue();

  static inline std::deque<std::string> numberReadQueue;
  static inline std::vector<std::string> jokeQueue;
  static inline std::vector<std::string> phraseQueue;
  static inline Ref<Sound> currentAudioObject;  // empty while she is silent
};
