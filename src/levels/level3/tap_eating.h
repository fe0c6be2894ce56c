#pragma once

#include "levels/common/dip_table.h"
#include "levels/common/tap_or_dip.h"

namespace Level3 {

/// Once the candy mascara has been tapped away: another helping, or the choice between tapping it away large,
/// with the girl out of sight, and dipping it for her.
class TapEating : public TapOrDip {
 private:
  Routine MyTapToEat() override;
  Routine MyAsmrEat() override;

  void LayTable();
};

/// The child dips the candy mascara cap first into chili, chocolate or mustard and feeds it to the girl, as
/// often as wanted.
class DipEating : public DipTable {
 public:
  /// Start it while the screen is covered.
  Routine MyAsmrEat() { return FeedingDip(); }

 private:
  void LayTable() override;
};

}  // namespace Level3
