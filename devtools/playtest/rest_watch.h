#pragma once

#include "engine/core/math.h"
#include "engine/scene/argument.h"

/// Tells by looking, once a frame, whether a node is at rest: quite still for a few frames, or
/// staying close to one pose for longer than any arrival takes, as an endless pulse or bob does.
class RestWatch {
 public:
  enum class Verdict { TooSoon, Moving, AtRest };

  Verdict Look(NodeRef node);

 private:
  void StartOver(NodeRef node);
  bool HasStrayed() const;

  NodeRef node_;
  Affine first_;
  Affine last_;
  int framesStill_ = 0;
  int framesClose_ = 0;
};
