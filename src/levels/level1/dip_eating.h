#pragma once

#include "levels/common/dip_table.h"

namespace Level1 {

/// The child dips the treat into chili, chocolate or mustard and feeds it to the girl, as often as wanted.
class DipEating : public DipTable {
 public:
  /// Start it while the screen is covered.
  Routine MyAsmrEat() { return FeedingDip(); }

 private:
  void LayTable() override;
};

}  // namespace Level1
