/*
 * Plays at random with one finger. `Act` goes through one deed: choose something to press, choose
 * a gesture for it, press, make the gesture and lift the finger. `inHand_` holds the chosen node
 * meanwhile and steers the gestures: where they aim, what they avoid and how long they last.
 * `Press` refuses a point that would hit the Home button, unless an endless loop is on screen.
 */
#include "playtest/toddler.h"

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/hit_test.h"
#include "playtest/sight.h"
#include "playtest/stage.h"

namespace {

constexpr std::string_view kHomeButton = "HomeBtn";
/// Marks a loop that only the Home button ends.
constexpr std::string_view kEndlessTag = "endless";

bool IsInEndlessLoop() {
  return std::ranges::any_of(TreeTop().Subtree(),
                             [](NodeRef node) { return node->tag == kEndlessTag && IsShown(node); });
}

bool WouldGiveUp(Vec2 press) {
  // What the press hits may be a child of the button, such as its label, so the parents are
  // searched too.
  NodeRef node = UiNodeAt(press);
  while (node && node->name != kHomeButton) node = node->Parent();
  return node && !IsInEndlessLoop();
}

std::vector<NodeRef> CollidersOnScreen() {
  std::vector<NodeRef> nodes;
  for (Ref<Collider> collider : RunningColliders()) {
    if (collider->Bounds().Overlaps(ScreenInWorld())) nodes.push_back(collider->GetNode());
  }
  return nodes;
}

}  // namespace

// The seed is inverted so that the toddler's choices do not mirror the game's.
Toddler::Toddler(Stage& stage, std::uint64_t seed) : stage_(stage), finger_(stage), random_(~seed) {}

Toddler::Deed Toddler::Act() {
  const Touchable target = SomethingToPress();
  // Set before the gesture runs, since the gestures read it; it is null for a press at a random
  // spot.
  const Gesture gesture = GestureFor(inHand_ = target.node);
  if (Press(target.point)) (this->*gesture.make)();
  finger_.Up();
  return {gesture.name, target.node};
}

Toddler::Gesture Toddler::GestureFor(NodeRef thing) {
  static constexpr std::array kTaps = std::to_array<Gesture>({
      {"tap", &Toddler::Tap},
      {"tap again", &Toddler::TapAgain},
      {"drum", &Toddler::Drum},
  });
  static constexpr std::array kOthers = std::to_array<Gesture>({
      {"peck", &Toddler::Peck},
      {"hold", &Toddler::Hold},
      {"drag", &Toddler::Drag},
      {"rub", &Toddler::Rub},
      {"scribble", &Toddler::Scribble},
      {"scribble", &Toddler::Scribble},
      {"tour", &Toddler::Tour},
      {"fling", &Toddler::Fling},
      {"let go half-way", &Toddler::LetGoHalfWay},
      {"jump", &Toddler::Jump},
      {"snatch back", &Toddler::SnatchBack},
  });
  // Buttons mostly get taps, three times in four, and other things one time in five. Scribble
  // fills two of the eleven places in the other list.
  return Chance(thing && IsButton(thing) ? 0.75f : 0.2f) ? random_.Pick(kTaps) : random_.Pick(kOthers);
}

void Toddler::Dawdle() {
  if (Chance(0.25f)) stage_.Wait(MostlyBrief(2));
}

void Toddler::Tap() { stage_.Step(random_.Range(0, 8)); }

void Toddler::TapAgain() {
  Tap();
  finger_.Up();
  Tap();
  // The frames in between may have brought the Home button under the finger, so the same point is
  // checked again.
  if (Press(finger_.Position())) Tap();
}

void Toddler::Drum() {
  for (int taps = random_.Range(3, 25); taps > 0; --taps) {
    finger_.Up();
    if (Press(finger_.Position())) stage_.Step(random_.Range(0, 3));
  }
}

// Taps all over the thing, and around it.
void Toddler::Peck() {
  const Rect area = Rect::FromCenter(inHand_ ? MiddleOf(inHand_) : finger_.Position(), Vec2(2, 3));
  for (int taps = random_.Range(5, 50); taps > 0; --taps) {
    finger_.Up();
    if (Press(PointIn(area))) stage_.Step(random_.Range(0, 3));
  }
}

// A draw of 0.5 holds for 2 s with something in hand (8 × 0.5²) and for 0.25 s without (8 × 0.5⁵).
void Toddler::Hold() { stage_.Wait(MostlyBrief(8)); }

void Toddler::Drag() {
  const Aim aim = CarryTo(Somewhere());
  finger_.Stay(aim, MostlyBrief(4));
}

void Toddler::Rub() {
  const Aim aim = CarryTo(Somewhere());
  const Vec2 size{random_.Range(0.3f, 6.0f), random_.Range(0.3f, 6.0f)};
  finger_.Rub(aim, size, 0.3f + MostlyBrief(7));
}

// All over one thing, as with a crayon.
void Toddler::Scribble() {
  const NodeRef target = SomeTarget();
  if (!target) return Rub();
  // A target has a running collider, so `AreaOf` has a box to give.
  const Vec2 size = AreaOf(target)->Size();
  const Aim aim = CarryTo(AimAt(target));
  finger_.Rub(aim, size, 1 + MostlyBrief(8));
}

void Toddler::Tour() {
  for (int stops = random_.Range(2, 4); stops > 0; --stops) Chance(0.5f) ? Drag() : Rub();
}

void Toddler::Fling() {
  const Aim aim = AimAt(PointIn(ScreenInWorld()));
  finger_.Slide(aim, random_.Range(1, 8));
}

void Toddler::LetGoHalfWay() {
  const Vec2 goal = Somewhere()();
  // From x = 0 to a goal at x = 10, the finger stops somewhere between 2 and 9.
  const Vec2 stop = Lerp(finger_.Position(), goal, random_.Range(0.2f, 0.9f));
  finger_.Slide(AimAt(stop), random_.Range(3, 30));
}

void Toddler::Jump() {
  for (int jumps = random_.Range(1, 4); jumps > 0; --jumps) {
    finger_.Jump(Somewhere()());
    stage_.Step(random_.Range(0, 12));
  }
}

// Drops the thing, and grabs at it wherever it is flying.
void Toddler::SnatchBack() {
  for (int snatches = random_.Range(1, 4); snatches > 0; --snatches) {
    Chance(0.5f) ? Jump() : LetGoHalfWay();
    finger_.Up();
    stage_.Wait(MostlyBrief(0.8f));
    // A refused press leaves the finger up, so the closing jump is left out.
    if (!Press(inHand_ ? MiddleOf(inHand_) : finger_.Position())) return;
  }
  Jump();
}

// Tells whether the finger is down, not whether this press was made. Callers that press again lift
// it first, or a refused point would pass for a press.
bool Toddler::Press(Vec2 point) {
  if (!WouldGiveUp(ClampToScreen(point))) finger_.Down(point);
  return finger_.IsDown();
}

Touchable Toddler::SomethingToPress() {
  if (Chance(0.1f)) return {.point = Somewhere()()};
  std::vector<Touchable> all = Touchables();
  std::erase_if(all, [](const Touchable& thing) { return WouldGiveUp(thing.point); });
  const auto last = std::ranges::find(all, inHand_, &Touchable::node);
  // A toy just played with is taken up again half the time, if it can still be pressed.
  if (last != all.end() && IsToy(inHand_) && Chance(0.5f)) return *last;
  const auto choice = curiosity_.Choose(all, random_);
  return choice ? *choice : Touchable{.point = Somewhere()()};
}

Aim Toddler::CarryTo(Aim goal) {
  const Aim aim = Chance(0.7f) ? finger_.Carrying(std::move(goal)) : goal;
  finger_.Glide(aim);
  return aim;
}

NodeRef Toddler::SomeTarget() {
  std::vector<NodeRef> things = CollidersOnScreen();
  // The thing in hand must not be its own goal.
  std::erase(things, inHand_);
  return things.empty() ? NodeRef() : random_.Pick(things);
}

Aim Toddler::Somewhere() {
  const NodeRef target = SomeTarget();
  return target && Chance(0.75f) ? AimAt(target) : AimAt(PointIn(ScreenInWorld()));
}

Vec2 Toddler::PointIn(Rect area) { return area.min + area.Size() * Vec2{random_.Value(), random_.Value()}; }

// A touch that has found nothing is given up sooner.
float Toddler::MostlyBrief(float longest) { return longest * std::pow(random_.Value(), inHand_ ? 2 : 5); }
