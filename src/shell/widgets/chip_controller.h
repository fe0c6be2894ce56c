#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Keeps a stack of chips, one above the other, and can make them dip in a wave.
class ChipController : public Component {
 public:
  /// The name of the template that new chips are made from.
  std::string chipPerfab;
  /// How deep the dip is.
  float shakescale = 0.1f;

  /// The first inactive chip as it is, or else a new one on top.
  NodeRef AddAChip();
  /// Puts a node on top, hidden, unless it is in the stack already.
  void AddAthing(NodeRef thing);
  /// Also destroys it.
  void RemoveAChip(NodeRef chip);

  /// Closes the gaps.
  Routine SortChips();
  /// Drops the bottom chip of a stack of more than twenty, then dips the chips from the top down.
  Routine UpDownShake();
  /// The stack does not sway.
  void LeftRightShake() {}

 private:
  struct Chip {
    NodeRef node;
    Vec3 rest;  ///< Local.
  };

  void Restack(int bottomLevel);

  std::vector<Chip> chips;  ///< Bottom first.
};
