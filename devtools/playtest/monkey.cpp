#include "playtest/monkey.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pressable.h"
#include "playtest/conditions.h"
#include "playtest/finger.h"
#include "playtest/reach.h"
#include "playtest/sight.h"
#include "playtest/stage.h"

namespace {

constexpr std::string_view kHomeButton = "HomeBtn";
constexpr std::string_view kNextButton = "NextBtn";
/// Marks a loop that only the Home button ends.
constexpr std::string_view kEndlessTag = "endless";
/// The share of gestures that go to Next while it is offered. Among a page of icons, each of which takes it
/// away again, it would otherwise hardly ever be tapped.
constexpr float kLureOfNext = 0.3f;

bool IsInEndlessLoop() {
  return std::ranges::any_of(TreeTop().Subtree(),
                             [](NodeRef node) { return node->tag == kEndlessTag && IsShown(node); });
}

bool WouldGiveUp(Vec2 press) {
  NodeRef node = UiNodeAt(press);
  while (node && node->name != kHomeButton) node = node->Parent();
  return node && !IsInEndlessLoop();
}

std::vector<Vec2> UiPressPoints() {
  std::vector<Vec2> points;
  for (const PressableUi& widget : ListPressableUi()) points.push_back(widget.point);
  return points;
}

std::optional<Vec2> NextButtonPoint() {
  for (const PressableUi& widget : ListPressableUi()) {
    if (widget.node->name == kNextButton) return widget.point;
  }
  return std::nullopt;
}

std::vector<NodeRef> CollidersOnScreen() {
  std::vector<NodeRef> nodes;
  for (Ref<Collider> collider : RunningColliders()) {
    if (collider->Bounds().Overlaps(ScreenInWorld())) nodes.push_back(collider->GetNode());
  }
  return nodes;
}

class Monkey {
 public:
  // The seed is inverted so that the monkey's choices do not mirror the game's.
  Monkey(Stage& stage, std::uint64_t seed) : stage_(stage), finger_(stage), random_(~seed) {}

  /// One gesture, begun on whatever is there this very frame, moving or not.
  void Act() {
    static constexpr std::array kGestures = {
        &Monkey::Tap,  &Monkey::Tap, &Monkey::TapAgain, &Monkey::Hold,  &Monkey::Drag,         &Monkey::Drag,
        &Monkey::Tour, &Monkey::Rub, &Monkey::Rub,      &Monkey::Fling, &Monkey::LetGoHalfWay, &Monkey::Jump,
    };
    const std::optional<Vec2> next = NextButtonPoint();
    if (next && Chance(kLureOfNext)) {
      if (Press(*next)) Tap();
    } else if (Press(SomethingToPress())) {
      (this->*random_.Pick(kGestures))();
    }
    finger_.Up();
    if (Chance(0.4f)) stage_.Wait(MostlyBrief(2));
  }

 private:
  // Each gesture begins with the finger down, and is ended by `Act`.
  void Tap() { stage_.Step(random_.Range(0, 8)); }
  void Hold() { stage_.Wait(MostlyBrief(8)); }
  void Fling() { finger_.Slide(AimAt(Anywhere()), random_.Range(2, 8)); }

  void TapAgain() {
    for (int taps = random_.Range(1, 4); taps > 0; --taps) {
      finger_.Up();
      Tap();
      if (Press(finger_.Position())) Tap();
    }
  }

  void Drag() {
    const Aim aim = CarrySomewhere();
    finger_.Stay(aim, MostlyBrief(5));
  }

  void Rub() {
    const Aim aim = CarrySomewhere();
    const Vec2 size{random_.Range(0.3f, 6.0f), random_.Range(0.3f, 6.0f)};
    finger_.Rub(aim, size, random_.Range(0.3f, 7.0f));
  }

  void Tour() {
    for (int stops = random_.Range(2, 5); stops > 0; --stops) Chance(0.5f) ? Drag() : Rub();
  }

  void LetGoHalfWay() {
    const Vec2 goal = Somewhere()();
    const Vec2 stop = Lerp(finger_.Position(), goal, random_.Range(0.2f, 0.9f));
    finger_.Slide(AimAt(stop), random_.Range(3, 30));
  }

  void Jump() {
    for (int jumps = random_.Range(1, 4); jumps > 0; --jumps) {
      finger_.Jump(Somewhere()());
      stage_.Step(random_.Range(0, 12));
    }
  }

  bool Press(Vec2 point) {
    if (!WouldGiveUp(point)) finger_.Down(point);
    return finger_.IsDown();
  }

  Aim CarrySomewhere() {
    const Aim aim = Chance(0.7f) ? finger_.Carrying(Somewhere()) : Somewhere();
    finger_.Glide(aim);
    return aim;
  }

  Vec2 SomethingToPress() {
    if (Chance(0.15f)) return Somewhere()();
    std::vector<Vec2> points;
    if (Chance(0.75f)) points = WorldPressPoints();
    if (points.empty() && Chance(0.7f)) points = UiPressPoints();
    return points.empty() ? Somewhere()() : random_.Pick(points);
  }

  Aim Somewhere() {
    const std::vector<NodeRef> things = CollidersOnScreen();
    return things.empty() || Chance(0.25f) ? AimAt(Anywhere()) : AimAt(random_.Pick(things));
  }

  Vec2 Anywhere() { return ScreenToWorld(kScreenSize * Vec2{random_.Value(), random_.Value()}); }
  bool Chance(float share) { return random_.Value() < share; }
  float MostlyBrief(float longest) { return longest * std::pow(random_.Value(), 2); }

  Stage& stage_;
  Finger finger_;
  RandomStream random_;
};

}  // namespace

void RunMonkey(const MonkeyOptions& options, std::uint64_t seed, Stage& stage) {
  const Condition isAtGoal = ParseCondition({"scene", options.goal});
  Monkey monkey(stage, seed);
  stage.Start(options.scene);
  while (!isAtGoal().obstacle.empty()) {
    if (IsQuitRequested()) throw PlayFailure("the game quit");
    if (stage.Seconds() >= options.minutes * 60) {
      throw PlayFailure(
          fmt::format("stalled: {} did not come up in {} minutes", options.goal, options.minutes));
    }
    monkey.Act();
  }
}
