#pragma once

#include "levels/common/ending_chooser.h"

namespace Level1 {

/// Eat the doughnut, or wear it as eye shadow. Getting here earns the first cosmetic set.
class Chooser : public EndingChooser {
 public:
  Chooser() : EndingChooser(0.6f, {"makeuptable", "makeup"}) {}

 private:
  void OnOpen(bool isFirstTime) override;
  void StartEating() override;
  void StartMakeup() override;
};

}  // namespace Level1
