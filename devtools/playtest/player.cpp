/*
 * Carries out script commands with a finger and with waits on the stage. A press on a named node
 * waits until the node is ready, while a destination need only exist and be active. `Drag` and
 * `Rub` share `Carry`, which presses, gives the thing a few frames to take hold and glides to the
 * destination.
 */
#include "playtest/player.h"

#include "engine/audio/sound_record.h"
#include "engine/core/run_state.h"
#include "engine/scene/node.h"
#include "playtest/sight.h"

namespace {

constexpr int kFramesToTakeHold = 2;
constexpr Vec2 kSizeOfPoint{1.5f, 1.5f};

}  // namespace

void Player::Down(const Target& target) {
  if (IsQuitRequested()) throw PlayFailure("the game has quit");
  // Lifted before the wait, so that the node is judged ready with nothing in the hand.
  if (finger_.IsDown()) finger_.Up();
  finger_.Down(target.point ? *target.point : AwaitReady(target.name));
}

void Player::Move(const Target& to) {
  if (finger_.IsDown()) stage_.Step(kFramesToTakeHold);
  const Aim aim = Locate(to).aim;
  // A written point is where the finger itself goes. A named node is where the trigger point of
  // the held thing goes.
  finger_.Glide(to.point ? aim : finger_.Carrying(aim));
}

void Player::Jump(const Target& to) {
  const Aim aim = Locate(to).aim;
  finger_.Jump((to.point ? aim : finger_.Carrying(aim))());
}

void Player::Hold(const Target& target, float seconds) {
  Down(target);
  Wait(seconds);
  Up();
}

void Player::Drag(const Target& from, const Target& to, float seconds) {
  // `Carry` has already arrived, so `seconds` is extra time spent holding still there.
  finger_.Stay(Carry(from, to).aim, seconds);
  Up();
}

void Player::Rub(const Target& from, const Target& over, float seconds) {
  const Destination destination = Carry(from, over);
  finger_.Rub(destination.aim, destination.size, seconds);
  Up();
}

void Player::Strike(Key key) {
  InputFeed::PressKey(key);
  // Lets a frame run with the key down before it is released.
  stage_.Step();
  InputFeed::ReleaseKey(key);
  stage_.Step();
}

void Player::ForgetSounds() {
  Sounds().heard.clear();
  // What is still playing is heard again on the next frame.
  stage_.Step();
}

void Player::Until(const Condition& condition, const std::string& wording) {
  stage_.WaitFor(wording, [&] { return condition().obstacle; });
}

void Player::Within(float seconds, const Condition& condition, const std::string& wording) {
  const auto obstacle = [&] { return condition().obstacle; };
  stage_.WaitFor(wording, obstacle, seconds);
}

void Player::Expect(const Condition& condition) {
  Finding finding;
  // Waits only while it is too soon to tell. A firm obstacle ends the wait just as success does,
  // and is then thrown below from the kept finding.
  stage_.WaitFor("a verdict", [&] { return (finding = condition()).isTooSoon ? finding.obstacle : ""; });
  if (!finding.obstacle.empty()) throw PlayFailure(finding.obstacle);
}

Vec2 Player::AwaitReady(const std::string& name) {
  Readiness readiness(name);
  // Passed by reference, because a `Condition` would otherwise hold a copy and the press point
  // would be set in that copy.
  Until(std::ref(readiness), "ready " + name);
  return readiness.pressPoint;
}

NodeRef Player::AwaitActive(const std::string& name) {
  stage_.WaitFor(name, [&] {
    const auto nodes = NodesNamed(name);
    if (nodes.empty()) return "there is no such node";
    return nodes.front()->IsActive() ? "" : "it is inactive";
  });
  return NodesNamed(name).front();
}

Player::Destination Player::Locate(const Target& target) {
  if (target.point) return {AimAt(*target.point), kSizeOfPoint};
  const NodeRef node = AwaitActive(target.name);
  const auto area = AreaOf(node);
  return {AimAt(node), area ? area->Size() : kSizeOfPoint};
}

Player::Destination Player::Carry(const Target& from, const Target& to) {
  Down(from);
  stage_.Step(kFramesToTakeHold);
  Destination destination = Locate(to);
  // Unlike in `Move`, the offset of the held thing counts for a written point too.
  destination.aim = finger_.Carrying(destination.aim);
  finger_.Glide(destination.aim);
  return destination;
}
