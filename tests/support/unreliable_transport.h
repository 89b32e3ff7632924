#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "platform/main_thread.h"
#include "standins/backend/provide_backend.h"

/// How poor the network is.
struct NetworkOdds {
  double lostCall = 0.04;    ///< The server never hears of the call.
  double lostAnswer = 0.04;  ///< The server carries the call out, but its answer is lost.
  int mostFramesLate = 90;   ///< An answer comes up to this many frames later than it would.
};

/// A poor network in front of the backend: it holds each answer back for a while, so that answers overtake
/// one another, and loses some calls on the way there and some answers on the way back. Seeded, so that one
/// seed gives one run.
class UnreliableTransport : public BackendTransport, public Tracked {
 public:
  UnreliableTransport(std::unique_ptr<BackendTransport> real, std::uint64_t seed, NetworkOdds odds)
      : real(std::move(real)), chance(seed), odds(odds) {
    MainThread::OnPump.AddListener(this, &UnreliableTransport::Tick);
  }

  /// For `ProvideEmbeddedBackend`.
  static TransportWrapper Wrapper(std::uint64_t seed, NetworkOdds odds = {}) {
    return [seed, odds](std::unique_ptr<BackendTransport> real) {
      return std::make_unique<UnreliableTransport>(std::move(real), seed, odds);
    };
  }

  void Send(BackendCall call, Http::Callback onAnswer) override {
    const double fate = std::uniform_real_distribution<>()(chance);
    const int late = std::uniform_int_distribution<>(0, odds.mostFramesLate)(chance);
    if (fate < odds.lostCall) {
      Hold({.error = "The call was lost"}, std::move(onAnswer), late);
      return;
    }
    const bool losesAnswer = fate < odds.lostCall + odds.lostAnswer;
    real->Send(std::move(call),
               [this, losesAnswer, late, onAnswer = std::move(onAnswer)](HttpResponse answer) {
                 if (losesAnswer) answer = {.error = "The answer was lost"};
                 Hold(std::move(answer), onAnswer, late);
               });
  }

 private:
  struct Late {
    int frames;
    HttpResponse answer;
    Http::Callback onAnswer;
  };

  void Hold(HttpResponse answer, Http::Callback onAnswer, int frames) {
    late.push_back({frames, std::move(answer), std::move(onAnswer)});
  }

  /// Hands on, in the order they came due, the answers whose time has come.
  void Tick() {
    std::vector<Late> due;
    std::erase_if(late, [&due](Late& waiting) {
      if (--waiting.frames >= 0) return false;
      due.push_back(std::move(waiting));
      return true;
    });
    for (Late& answer : due) {
      MainThread::Post({}, [answer = std::move(answer.answer), onAnswer = std::move(answer.onAnswer)] {
        onAnswer(answer);
      });
    }
  }

  std::unique_ptr<BackendTransport> real;
  std::mt19937_64 chance;
  NetworkOdds odds;
  std::vector<Late> late;
};
