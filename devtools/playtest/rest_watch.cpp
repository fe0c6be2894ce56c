/*
 * Judges from successive world poses of one node whether it has come to rest, and starts its count
 * afresh whenever the node changes or strays too far.
 */
#include "playtest/rest_watch.h"

#include "engine/scene/node.h"

namespace {

constexpr int kFramesStill = 4;
constexpr int kFramesClose = 90;
constexpr float kLongestBob = 0.6f;
constexpr float kLargestPulse = 1.5f;

// A mirrored pose has the same size as its unmirrored one.
float SizeOf(const Affine& pose) { return std::sqrt(std::abs(pose.Determinant())); }

}  // namespace

RestWatch::Verdict RestWatch::Look(NodeRef node) {
  if (node != node_) {
    StartOver(node);
    return Verdict::TooSoon;
  }
  const Affine before = std::exchange(last_, node->WorldTransform());
  if (HasStrayed()) {
    StartOver(node);
    return Verdict::Moving;
  }
  framesStill_ = before == last_ ? framesStill_ + 1 : 0;
  ++framesClose_;
  return framesStill_ >= kFramesStill || framesClose_ >= kFramesClose ? Verdict::AtRest : Verdict::TooSoon;
}

void RestWatch::StartOver(NodeRef node) {
  node_ = node;
  first_ = last_ = node->WorldTransform();
  framesStill_ = framesClose_ = 0;
}

bool RestWatch::HasStrayed() const {
  const auto [smaller, larger] = std::minmax({SizeOf(first_), SizeOf(last_)});
  // Measured from the first pose and not from the last frame's, so a slow drift adds up until it
  // counts as straying.
  return glm::distance(first_.origin, last_.origin) > kLongestBob || larger > smaller * kLargestPulse;
}
