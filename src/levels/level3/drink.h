#pragma once

#include "levels/level3/game_view_controller.h"

namespace Level3 {

/// The child looks at the drink can through a magnifier, and holds the can's tab in the enlarged view until
/// the can opens.
class Drink : public Step {
 public:
  Routine MakeOpenDrink();

  // The tab lifts for as long as the child holds it.
  void OnDowndrink_4();
  void OnUpdrink_4();
  /// The can is open.
  void Finishdrink_4();

 private:
  Routine LookThroughMagnifier();
  /// A moment later, the enlarged view spins away, and the magnifier goes.
  Routine PutViewAway();
};

}  // namespace Level3
