#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/ease.h"

class Graphic;

/// A value at a time of an animation, in seconds, and the ease that leads to it from the key before.
template <class T>
struct Key {
  float time;
  T value;
  Ease ease = Ease::InOutSine;
};

/// One named state of an animator: tracks that pose objects over time, and events at given times. A track
/// holds its first value before its first key and its last after its last. States do not blend or undo each
/// other, so each sets everything that any other state of its animator changes.
class Animation {
 public:
  Animation(std::string name, float length) : name(std::move(name)), length(length) {}

  Animation& Scale(SceneObject& target, std::vector<Key<float>> keys);
  Animation& Stretch(SceneObject& target, std::vector<Key<Vec2>> keys);
  Animation& Rotate(SceneObject& target, std::vector<Key<float>> keys);
  /// Keys are anchored positions.
  Animation& Move(SceneObject& target, std::vector<Key<Vec2>> keys);
  Animation& Fade(SceneObject& target, std::vector<Key<float>> keys);
  Animation& Tint(Graphic& target, std::vector<Key<Color>> keys);
  /// Keeps the object active or inactive throughout.
  Animation& Show(SceneObject& target, bool active = true);
  /// Keeps the object active from `from` until just before `until`.
  Animation& ShowBetween(SceneObject& target, float from, float until);
  /// Any other track: called with the time in seconds.
  Animation& Track(std::function<void(float)> pose);

  /// An animation event. It is raised when playing passes its time, but not by a jump to the end.
  Animation& At(float time, Action action);
  Animation& Loop();
  /// The state that follows when this one has played to its end.
  Animation& Then(std::string state);

 private:
  friend class Animator;

  struct Cue {
    float time;
    Action action;
  };

  std::string name;
  float length;
  bool loops = false;
  std::string next;
  std::vector<std::function<void(float)>> tracks;
  std::vector<Cue> cues;
};

/// Makes the animators of its object and of all below it go on while the game's time stands still.
class RunsInRealTime : public Component {};

/// Plays named animation states, one at a time, in game time.
class Animator : public Component {
 public:
  /// Played from its start whenever the animator is enabled, unless another was asked for while it was off.
  std::string defaultState;
  float speed = 1;

  Animation& AddState(std::string name, float seconds);

  /// Poses the objects at once. A time of 1 jumps to the end of a state that does not loop. An unknown state
  /// is a fault.
  void Play(std::string_view state, float normalizedTime = 0);

  /// Empty before the first state is played.
  std::string_view CurrentState() const;
  bool IsPlaying() const { return playing; }
  /// The length of the current state, in seconds.
  float Length() const;

 private:
  void OnEnable() override;
  void OnDisable() override { requested = false; }
  void OnAnimate() override;
  void Pose() const;
  /// Returns false when an event has changed the state or switched the animator off.
  bool RaiseCues(float from, float until);

  std::deque<Animation> states;  // a deque, since callers hold on to what AddState returns
  const Animation* current = nullptr;
  float time = 0;
  int playCount = 0;
  bool playing = false;
  bool requested = false;
  bool inRealTime = false;
};
