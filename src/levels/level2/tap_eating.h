#pragma once

#include "levels/common/dip_table.h"
#include "levels/common/tap_or_dip.h"

namespace Level2 {

/// Once the unicorn has been tapped away: another helping of it on the tray, or the choice between tapping
/// and dipping.
class TapEating : public TapOrDip {
 private:
  Routine MyTapToEat() override;
  Routine MyAsmrEat() override;
};

/// A piece of the unicorn among the sauce cups, for as long as the child likes; Next leads back to the
/// choice.
class DipEating : public DipTable {
 public:
  DipEating() : DipTable(WayOn::ByNext) {}

  /// Start it while the screen is covered.
  Routine MyAsmrEat();
  /// The piece has been dipped into a cup, and goes home.
  void Dipeatpic1_1box(NodeRef piece, NodeRef cup);
};

}  // namespace Level2
