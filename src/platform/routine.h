#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

struct RoutineTask;

/// What a routine can `co_await`, besides another `Routine`. None resumes in the step that awaited it.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
  float duration;
};
struct RealSeconds {
  float duration;
};

/// A resumable sequence of steps, run by `Component::StartRoutine` or awaited by another routine. Write one
/// as a member or free function with arguments by value, never as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    /// Runs a nested routine's first step at once, and resumes its caller when it has ended.
    struct Nested {
      Frame callee;

      bool await_ready() const { return false; }
      std::coroutine_handle<> await_suspend(Frame caller) const;
      void await_resume() const;
    };

    struct ReturnToCaller {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(Frame ended) const noexcept;
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) const;
    std::suspend_always await_transform(EndOfFrame) const;
    std::suspend_always await_transform(Seconds wait) const;
    std::suspend_always await_transform(RealSeconds wait) const;
    Nested await_transform(const Routine& nested) const { return {nested.frame}; }

    RoutineTask* task = nullptr;
    Frame caller;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

 private:
  friend class Scheduler;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// Refers to a started routine or a timed call. An empty or outdated handle is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;

  /// A routine that stops itself runs on to its next `co_await`.
  void Stop();

 private:
  friend class Scheduler;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

  std::weak_ptr<RoutineTask> task;
};
