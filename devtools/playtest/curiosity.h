#pragma once

#include <optional>
#include <vector>

#include "playtest/reach.h"

class RandomStream;

/// A part of the UI that cannot be dragged.
bool IsButton(NodeRef node);
/// A prop or a tool, as against a button or a scrolling list.
bool IsToy(NodeRef node);

/// What a toddler reaches for next: mostly what has been touched least. A part of the UI that has been away
/// is new again. All but toys grow dull quickly, and a whole row of buttons draws no more touches than one
/// alone.
class Curiosity {
 public:
  /// One of `all`, which then counts as touched. Now and then none, and mostly so when all are dull.
  std::optional<Touchable> Choose(const std::vector<Touchable>& all, RandomStream& random);

 private:
  float Appeal(NodeRef node, const std::vector<Touchable>& all) const;

  /// One entry a touch.
  std::vector<NodeRef> touched_;
};
