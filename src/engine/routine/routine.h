#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <utility>

#include "engine/core/error.h"

struct Task;

/// When in the frame a waiting routine is looked at.
enum class ResumePhase { FixedStep, Routines, EndOfFrame };

/// Something a routine can `co_await`. Make one with the functions below.
struct Wait {
  std::function<bool()> isOver;
  /// Completes "waiting for ..." in the report of a stalled play script.
  std::string what;
  ResumePhase phase = ResumePhase::Routines;
  /// Whether a wait that is already over lets the routine run straight on.
  bool mayPassAtOnce = true;

  bool await_ready() const { return mayPassAtOnce && isOver(); }
  void await_suspend(std::coroutine_handle<> routine,
                     std::source_location where = std::source_location::current());
  void await_resume() const {}
};

/// Game time, and at least until the next frame.
[[nodiscard]] Wait Seconds(float seconds);
/// Runs on at time scale 0.
[[nodiscard]] Wait RealSeconds(float seconds);
[[nodiscard]] Wait NextFrame();
[[nodiscard]] Wait NextFixedStep();
/// After this frame is drawn.
[[nodiscard]] Wait EndOfFrame();
/// Checked at once, then every frame.
[[nodiscard]] Wait Until(std::function<bool()> condition, std::string what = "a condition");

/// The result of a coroutine. It does nothing until a component starts it or another routine awaits it.
/// Take parameters by value, and never make one from a lambda that captures.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) noexcept {
        return ended.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::coroutine_handle<> caller = std::noop_coroutine();
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  /// Awaiting a routine runs it to its end as a part of the caller.
  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    frame_.promise().caller = caller;
    return frame_;
  }
  void await_resume() const {}

 private:
  friend struct Task;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// A started routine. Awaiting it waits until the routine has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop() const;
  Wait operator co_await() const;

 private:
  std::weak_ptr<Task> task_;
};

/// Runs a function when its scope ends, also when the routine is stopped and never reaches its last line.
template <class F>
class ScopeGuard {
 public:
  explicit ScopeGuard(F onExit) : onExit_(std::move(onExit)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ~ScopeGuard() { Guarded(onExit_); }

 private:
  F onExit_;
};
