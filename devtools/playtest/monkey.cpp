/*
 * Makes one gesture after another until the goal scene comes up or the time is up. The time is the
 * stage's game time and is looked at only between gestures, so the last one may run over. With a
 * goal, running out of time is a failure; without one it is the normal end.
 */
#include "playtest/monkey.h"

#include <fmt/format.h>

#include "engine/core/run_state.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "playtest/conditions.h"
#include "playtest/sight.h"
#include "playtest/stage.h"
#include "playtest/toddler.h"

namespace {

constexpr float kSecondsBetweenShots = 10;

/// Something in sight is on its way somewhere. An endless pulse or bob does not count.
bool IsAnythingMoving() {
  return std::ranges::any_of(TreeTop().Subtree(), [](NodeRef node) {
    return node->IsActive() && IsTweening(node) && AreaOf(node) && IsShown(node);
  });
}

class MonkeyRun {
 public:
  MonkeyRun(const MonkeyOptions& options, std::uint64_t seed, Stage& stage)
      : options_(options), stage_(stage), toddler_(stage, seed) {}

  void Play() {
    stage_.Start(options_.scene);
    if (options_.goal.empty()) {
      while (!IsTimeUp()) MakeGesture();
    } else {
      const Condition goal = ParseCondition({"scene", options_.goal});
      // The first loop plays until the goal scene has been left, in case the run starts there, and
      // the second until it comes up. A run that starts elsewhere passes the first loop at once.
      const auto isAtGoal = [&] { return goal().obstacle.empty(); };
      while (isAtGoal()) MakeGesture();
      while (!isAtGoal()) MakeGesture();
    }
    // Whole numbers, rounded down: 7 hasty gestures of 30 print as 23%.
    fmt::print("{} gestures, {}% begun while something moved\n", gestures_, 100 * hasty_ / gestures_);
  }

 private:
  void MakeGesture() {
    ThrowIfOver();
    ++gestures_;
    // Judged before the gesture, which may itself set things moving.
    hasty_ += IsAnythingMoving();
    const float start = stage_.Seconds();
    const Toddler::Deed deed = toddler_.Act();
    if (options_.trace) Trace(start, deed);
    toddler_.Dawdle();
  }

  bool IsTimeUp() const { return stage_.Seconds() >= options_.minutes * 60; }

  void ThrowIfOver() const {
    if (IsQuitRequested()) throw PlayFailure("the game quit");
    // Without a goal the loop has just made this test, so there it is the quit above that matters.
    if (!IsTimeUp()) return;
    throw PlayFailure(
        fmt::format("stalled: {} did not come up in {} minutes", options_.goal, options_.minutes));
  }

  void Trace(float start, const Toddler::Deed& deed) {
    fmt::print("{:7.1f} {:<16}{}\n", start, deed.gesture, deed.thing ? deed.thing->Path() : "");
    if (stage_.Seconds() < nextShot_) return;
    // At 83.4 s the shot is named `0083`. The first traced gesture gets one, as `nextShot_` begins
    // at 0.
    stage_.Shot(fmt::format("{:04.0f}", stage_.Seconds()));
    nextShot_ = stage_.Seconds() + kSecondsBetweenShots;
  }

  const MonkeyOptions& options_;
  Stage& stage_;
  Toddler toddler_;
  int gestures_ = 0;
  int hasty_ = 0;
  float nextShot_ = 0;
};

}  // namespace

void RunMonkey(const MonkeyOptions& options, std::uint64_t seed, Stage& stage) {
  MonkeyRun(options, seed, stage).Play();
}
