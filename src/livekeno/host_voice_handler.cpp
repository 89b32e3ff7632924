/*
 * Speaks numbers, phrases and jokes by clip name, through one current sound that all readings
 * share. A number becomes a queue of clips in which the end of one starts the next; a phrase or
 * joke is a single clip. A reading first stops the one before, then announces its start, and the
 * current sound is cleared before listeners hear of the end.
 */
#include "livekeno/host_voice_handler.h"

#include "platform/random.h"

namespace {

// Needs a bag that is not empty. What it takes is gone until the bag is refilled.
std::string TakeAny(std::vector<std::string>& bag) {
  const auto chosen = bag.begin() + Random::Range(0, static_cast<int>(bag.size()));
  std::string clip = std::move(*chosen);
  bag.erase(chosen);
  return clip;
}

}  // namespace

void HostVoiceHandler::ReadNumber(int number) {
  StopTalking();
  OnAudioStarted.Invoke();
  // Leaving out the optional "and", 45 queues 4, 5, 40, 5; 13 queues 1, 3, 13; and 7 queues only
  // 7.
  const int tens = number / 10;
  const int ones = number % 10;
  if (tens > 0) {
    QueueNumber(tens);
    if (Random::Range(0, 100) < 80) {
      numberReadQueue.emplace_back(Random::Range(0, 100) < 50 ? "number_and" : "number_and2");
    }
    QueueNumber(ones);
  }
  if (number < 20 || ones == 0) {
    QueueNumber(number);
  } else {
    QueueNumber(10 * tens);
    QueueNumber(ones);
  }
  PlayNextQueuedAudio();
}

void HostVoiceHandler::QueueNumber(int number) {
  numberReadQueue.push_back("number_" + std::to_string(number));
}

void HostVoiceHandler::PlayNextQueuedAudio() {
  // A clip that gives no sound is skipped, since no completion would come to carry the queue on.
  while (!numberReadQueue.empty()) {
    currentAudioObject = Audio::Play(numberReadQueue.front());
    numberReadQueue.pop_front();
    if (currentAudioObject) {
      currentAudioObject->onCompleted.AddListener(&HostVoiceHandler::PlayNextQueuedAudio);
      return;
    }
  }
  AudioComplete();
  OnNumberAudioCompleted.Invoke();
}

void HostVoiceHandler::ReadPhrase(std::string_view phraseID) {
  StopTalking();
  OnAudioStarted.Invoke();
  currentAudioObject = Audio::Play(phraseID);
  if (!currentAudioObject) return AudioComplete();
  currentAudioObject->onCompleted.AddListener(&HostVoiceHandler::AudioComplete);
}

void HostVoiceHandler::ReadRandomPhrase() {
  if (phraseQueue.empty()) FillPhraseQueue();
  ReadPhrase(TakeAny(phraseQueue));
}

void HostVoiceHandler::ReadRandomJoke() {
  if (jokeQueue.empty()) FillJokeQueue();
  ReadPhrase(TakeAny(jokeQueue));
}

void HostVoiceHandler::FillPhraseQueue() {
  for (const std::string_view phrase :
       {PHRASE_DONT_FORGET_TO_BUY_YOUR_TICKETS, PHRASE_HOW_ARE_YOUR_FEELING_TODAY, PHRASE_HOWS_YOUR_DAY,
        PHRASE_THE_ROOM_IS_FILLING_UP, PHRASE_WE_ARE_HAPPY_TO_SEE_YOU_HERE}) {
    phraseQueue.emplace_back(phrase);
  }
}

void HostVoiceHandler::FillJokeQueue() {
  for (int joke = 1; joke <= jokeCount; ++joke) jokeQueue.push_back("joke_" + std::to_string(joke));
}

void HostVoiceHandler::StopTalking() {
  // Emptied even in silence, so that no rest of an old number is read with the next one.
  numberReadQueue.clear();
  if (!currentAudioObject) return;
  currentAudioObject->Stop();
  AudioComplete();
}

void HostVoiceHandler::AudioComplete() {
  currentAudioObject = nullptr;
  OnAudioCompleted.Invoke();
}
