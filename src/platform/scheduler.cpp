/*
 * Runs coroutines step by step. Start() wraps a routine in a shared task, and Resume() runs its
 * innermost frame until it suspends. A wait notes in the task what it is for, and ResumeDue() or
 * ResumeAtEndOfFrame() goes on once that has come. Stopped and ended tasks are only marked, and
 * stay listed until ResumeWhere() erases them.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/frame_clock.h"
#include "platform/log.h"

/// A started routine, with the routines that it has nested.
struct RoutineTask {
  enum class Wait { GameTime, RealTime, EndOfFrame };

  std::optional<Routine> routine;  // empty once it has ended
  Routine::Frame outermost;
  // The frame to resume next; its callers are linked through their promises up to the outermost.
  Routine::Frame innermost;
  const void* group = nullptr;
  Wait wait = Wait::GameTime;
  double wakeTime = 0;
  std::int64_t waitingSince = 0;  // the frame, or for the end of a frame the pass, in which it suspended
  bool executing = false;
  bool stopped = false;
};

namespace {

std::vector<std::shared_ptr<RoutineTask>> tasks;
std::int64_t endOfFramePass = 0;

void Stop(RoutineTask& task) {
  task.stopped = true;
  // A frame must not be destroyed while it runs, so Resume() does it after the step.
  if (!task.executing) task.routine.reset();
}

void Resume(RoutineTask& task) {
  task.executing = true;
  task.innermost.resume();
  task.executing = false;

  if (task.outermost.done()) {
    task.stopped = true;
    // Read while the frame is alive, since the reset below destroys the promise that holds it.
    if (const std::exception_ptr failure = task.outermost.promise().failure) {
      Guarded([&] { std::rethrow_exception(failure); });
    }
  }
  if (task.stopped) task.routine.reset();
}

std::suspend_always WaitUntil(RoutineTask& task, RoutineTask::Wait clock, double time) {
  constexpr double kTolerance = 1e-6;  // thirty frames of 1/60 s must make half a second
  task.wait = clock;
  task.wakeTime = time - kTolerance;
  task.waitingSince = FrameClock::FrameCount();
  return {};
}

template <class Predicate>
void ResumeWhere(Predicate isDue) {
  // The count is fixed beforehand: routines added meanwhile have had their first step in Start()
  // and wait for the next pass. Erasing comes last, so the indices hold.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {  // a step may start further routines
    RoutineTask& task = *tasks[i];
    if (!task.stopped && isDue(task)) Resume(task);
  }
  std::erase_if(tasks, [](const auto& task) { return task->stopped; });
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(NextFrame) const {
  // By the clock this is due at once; the frame number noted in WaitUntil() holds it back. Awaited
  // in frame 10, it resumes in frame 11.
  return await_transform(Seconds{0});
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) const {
  return WaitUntil(*task, RoutineTask::Wait::GameTime, FrameClock::Time() + wait.duration);
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) const {
  return WaitUntil(*task, RoutineTask::Wait::RealTime, FrameClock::RealTime() + wait.duration);
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) const {
  task->wait = RoutineTask::Wait::EndOfFrame;
  // Awaited before a pass with the counter at 4, it resumes when the pass raises that to 5.
  // Awaited again within that pass, it notes 5 and waits for 6, so a loop runs once per pass.
  task->waitingSince = endOfFramePass;
  return {};
}

std::coroutine_handle<> Routine::promise_type::Nested::await_suspend(Frame caller) const {
  RoutineTask& task = *caller.promise().task;
  // A routine that has stopped itself goes no further than this; control returns to Resume(),
  // which frees it.
  if (task.stopped) return std::noop_coroutine();
  callee.promise().task = &task;
  callee.promise().caller = caller;
  return task.innermost = callee;
}

void Routine::promise_type::Nested::await_resume() const {
  // Rethrown at the caller's co_await, where the caller can catch it.
  if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame ended) const noexcept {
  const promise_type& promise = ended.promise();
  // Without a caller this is the outermost routine, and Resume() then finds it done.
  if (!promise.caller || promise.task->stopped) return std::noop_coroutine();
  return promise.task->innermost = promise.caller;
}

bool RoutineHandle::IsRunning() const {
  const auto running = task.lock();
  return running && !running->stopped;
}

void RoutineHandle::Stop() {
  if (const auto running = task.lock()) ::Stop(*running);
}

RoutineHandle Scheduler::Start(Routine routine, const void* group) {
  const auto task = std::make_shared<RoutineTask>();
  // The handle is taken before the move below empties the routine, and the promise must know its
  // task before the first step, whose waits write to it.
  task->outermost = task->innermost = routine.frame;
  task->outermost.promise().task = task.get();
  task->routine = std::move(routine);
  task->group = group;
  tasks.push_back(task);
  Resume(*task);
  return RoutineHandle(task);
}

void Scheduler::StopGroup(const void* group) {
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    if (tasks[i]->group == group) Stop(*tasks[i]);
  }
}

void Scheduler::ResumeDue() {
  ResumeWhere([](const RoutineTask& task) {
    if (task.wait == RoutineTask::Wait::EndOfFrame) return false;
    const double now = task.wait == RoutineTask::Wait::GameTime ? FrameClock::Time() : FrameClock::RealTime();
    return task.waitingSince < FrameClock::FrameCount() && now >= task.wakeTime;
  });
}

void Scheduler::ResumeAtEndOfFrame() {
  ++endOfFramePass;
  ResumeWhere([](const RoutineTask& task) {
    return task.wait == RoutineTask::Wait::EndOfFrame && task.waitingSince < endOfFramePass;
  });
}

std::size_t Scheduler::RunningCount() {
  // Stopped tasks may still be listed, so the size of the list would be too high.
  return std::ranges::count_if(tasks, [](const auto& task) { return !task->stopped; });
}
