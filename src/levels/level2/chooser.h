#pragma once

#include "levels/common/ending_chooser.h"

namespace Level2 {

/// Eat the unicorn, or paint a nail with it. Getting here earns the lipstick set. The eat button shows a
/// photo of the treat as it was decorated.
class Chooser : public EndingChooser {
 public:
  Chooser() : EndingChooser(1, {"makeup0"}) {}

 private:
  void OnOpen(bool isFirstTime) override;
  Routine PhotographTreat();
  void StartEating() override;
  void StartMakeup() override;
};

}  // namespace Level2
