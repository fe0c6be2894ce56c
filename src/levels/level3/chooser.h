#pragma once

#include "levels/common/ending_chooser.h"

namespace Level3 {

/// Eat the candy mascara, or brush her eyelashes with it. It makes no set for the makeup table.
class Chooser : public EndingChooser {
 public:
  Chooser() : EndingChooser(1, {"makeup"}) {}

 private:
  void StartEating() override;
  void StartMakeup() override;
};

}  // namespace Level3
