#include "platform/engine.h"

#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/device.h"
#include "platform/frame_clock.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/layout.h"
#include "platform/lifecycle.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/scene_manager.h"
#include "platform/scheduler.h"
#include "platform/secure_store.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/tween.h"

namespace {

/// What the game has sent on its way out, such as its save, must not wait for a frame that may never come.
void FlushRequests() {
  constexpr double kPatienceSeconds = 2;
  if (auto* http = Services::Find<Http>()) http->Flush(kPatienceSeconds);
}

}  // namespace

Engine::Engine() {
  FrameClock::Reset();
  Services::Provide<Device>(std::make_unique<SimulatedDevice>());
  Services::Provide<SecureStore>(std::make_unique<MemorySecureStore>());
}

Engine::~Engine() {
  Guarded([] { OnQuit.Invoke(); });
  Guarded(Input::Reset);
  SceneManager::Reset();
  Tweens::Reset();
  Audio::Reset();
  Settings::Commit(true);
  FlushRequests();
  Settings::Reset();
  Services::DestroyAll();
  MainThread::Reset();
}

void Engine::RunFrame(double seconds, Painter* painter) {
  FrameClock::Advance(seconds);
  MainThread::Collect();
  Audio::Advance(seconds);
  Input::Dispatch();
  MainThread::Deliver();
  SceneManager::RunQueued();

  // What one step enables starts before the next, so that nothing is painted unstarted.
  for (const auto step : {Lifecycle::Update, Scheduler::ResumeDue, Tweens::Advance, Lifecycle::Animate,
                          Lifecycle::LateUpdate, LayoutRule::RebuildIfInvalid}) {
    Lifecycle::StartNewComponents();
    step();
  }
  if (painter) Guarded([painter] { Canvas::PaintAll(*painter); });

  Scheduler::ResumeAtEndOfFrame();
  SceneObject::DestroyDoomed();
  Settings::Commit();
}

void Engine::SetFocus(bool hasFocus) { Lifecycle::NotifyFocus(hasFocus); }

void Engine::SetAway(bool away) {
  if (auto* output = Services::Find<AudioOutput>()) output->SetPaused(away);
  if (away) {
    Guarded([] { Keyboard::Close(KeyboardSession::Status::LostFocus); });
    Lifecycle::NotifyFocus(false);
    Lifecycle::NotifyPause(true);
    Settings::Commit(true);  // the app may never come back
    FlushRequests();
  } else {
    FrameClock::Advance(0);  // what is cached for a frame, such as the time, is stale by now
    Lifecycle::NotifyPause(false);
    Lifecycle::NotifyFocus(true);
  }
}

void Engine::IdleWhileAway() {
  Guarded([] { OnIdleWhileAway.Invoke(); });
}
