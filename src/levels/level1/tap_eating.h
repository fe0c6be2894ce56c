#pragma once

#include "levels/common/tap_or_dip.h"

namespace Level1 {

/// The treat stands large on its plate, and the child taps it away bite by bite.
class TapEating : public TapOrDip {
 private:
  Routine MyTapToEat() override;
  Routine MyAsmrEat() override;

  void LayTable();
};

}  // namespace Level1
