/*
 * Poses scene objects from keyed values over time and raises events on the way. The builder
 * methods of `Animation` just record closures, cues and settings; nothing moves until an
 * `Animator` plays the state. `Play` picks a state and poses it at once, then `OnAnimate` advances
 * `time`, poses again, raises the cues it passed and goes on to the following state. The tracks
 * hold references to their targets, so these must outlive any playing of the state.
 */
#include "platform/animator.h"

#include <algorithm>
#include <limits>

#include "platform/frame_clock.h"
#include "platform/graphic.h"
#include "platform/log.h"
#include "platform/scene_object.h"

namespace {

template <class T>
T Sample(const std::vector<Key<T>>& keys, float time) {
  // Finds the first key later than `time`, so the keys must be sorted by time and there must be at
  // least one. With keys at 0 and 2, time 0.5 gives the fraction 0.25. Of two keys at the same
  // time the second counts from that moment on, which makes a jump without a division by zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key<T>& previous = *std::prev(next);
  return Lerp(previous.value, next->value,
              Evaluate(next->ease, (time - previous.time) / (next->time - previous.time)));
}

}  // namespace

Animation& Animation::Scale(SceneObject& target, std::vector<Key<float>> keys) {
  return Track([&target, keys = std::move(keys)](float time) { target.SetScale(Sample(keys, time)); });
}

Animation& Animation::Stretch(SceneObject& target, std::vector<Key<Vec2>> keys) {
  return Track([&target, keys = std::move(keys)](float time) { target.scale = Sample(keys, time); });
}

Animation& Animation::Rotate(SceneObject& target, std::vector<Key<float>> keys) {
  return Track([&target, keys = std::move(keys)](float time) { target.rotation = Sample(keys, time); });
}

Animation& Animation::Move(SceneObject& target, std::vector<Key<Vec2>> keys) {
  return Track(
      [&target, keys = std::move(keys)](float time) { target.SetAnchoredPosition(Sample(keys, time)); });
}

Animation& Animation::Fade(SceneObject& target, std::vector<Key<float>> keys) {
  return Track([&target, keys = std::move(keys)](float time) { target.opacity = Sample(keys, time); });
}

Animation& Animation::Tint(Graphic& target, std::vector<Key<Color>> keys) {
  return Track([&target, keys = std::move(keys)](float time) { target.color = Sample(keys, time); });
}

Animation& Animation::Show(SceneObject& target, bool active) {
  return Track([&target, active](float) { target.SetActive(active); });
}

Animation& Animation::ShowBetween(SceneObject& target, float from, float until) {
  return Track([&target, from, until](float time) { target.SetActive(time >= from && time < until); });
}

Animation& Animation::Track(std::function<void(float)> pose) {
  tracks.push_back(std::move(pose));
  return *this;
}

Animation& Animation::At(float time, Action action) {
  // Keeps the cues sorted by time, and those of equal time in the order they were added.
  cues.insert(std::ranges::upper_bound(cues, time, {}, &Cue::time), {time, std::move(action)});
  return *this;
}

Animation& Animation::Loop() {
  loops = true;
  return *this;
}

Animation& Animation::Then(std::string state) {
  next = std::move(state);
  return *this;
}

Animation& Animator::AddState(std::string name, float seconds) {
  return states.emplace_back(std::move(name), seconds);
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const auto found = std::ranges::find(states, state, &Animation::name);
  if (found == states.end()) {
    return Log::Fault(Object().Path() + " has no animation state " + std::string(state));
  }
  current = &*found;
  // Counted so that `RaiseCues` notices a new start even of the same state.
  ++playCount;
  // A state asked for while off must survive `OnEnable`, which would otherwise start the default
  // one.
  requested = !IsLive();
  playing = current->loops || normalizedTime < 1;
  // In a state of 4 seconds, 1.25 means second 1 if it loops and second 4 if it doesn't.
  time =
      current->length * (current->loops ? std::fmod(normalizedTime, 1.0f) : std::min(normalizedTime, 1.0f));
  Pose();
  if (!playing && !current->next.empty()) Play(current->next);
}

std::string_view Animator::CurrentState() const { return current ? current->name : std::string_view(); }

float Animator::Length() const { return current ? current->length : 0; }

void Animator::OnEnable() {
  inRealTime = Object().GetInParents<RunsInRealTime>() != nullptr;
  if (!requested && !defaultState.empty()) Play(defaultState);
}

void Animator::OnAnimate() {
  if (!playing) return;
  const float from = time;
  const float reached = time + (inRealTime ? FrameClock::RealDeltaTime() : FrameClock::DeltaTime()) * speed;
  const bool ended = reached >= current->length;
  // A loop of zero length stops instead, as `std::fmod` by zero gives NaN.
  const bool wraps = ended && current->loops && current->length > 0;
  // With a length of 2, going from 1.9 by 0.3 reaches 2.2 and wraps to 0.2.
  time = wraps ? std::fmod(reached, current->length) : std::min(reached, current->length);
  playing = !ended || wraps;
  Pose();

  // The range excludes `reached`, so a cue exactly there waits for the next frame and isn't raised
  // twice. At the end it has no limit, to include a cue at the very length. After a false result
  // `current` and `time` may belong to another state, so this step goes no further.
  if (!RaiseCues(from, ended ? std::numeric_limits<float>::infinity() : reached)) return;
  if (wraps) RaiseCues(0, time);
  if (!playing && !current->next.empty()) Play(current->next);
}

void Animator::Pose() const {
  for (const auto& track : current->tracks) track(time);
}

bool Animator::RaiseCues(float from, float until) {
  const int play = playCount;
  for (const Animation::Cue& cue : current->cues) {
    if (cue.time < from || cue.time >= until) continue;
    cue.action();
    if (playCount != play || !IsLive()) return false;
  }
  return true;
}
