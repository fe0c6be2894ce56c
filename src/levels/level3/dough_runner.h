#pragma once

#include <string>

#include "levels/level3/game_view_controller.h"

namespace Level3 {

/// A road of plates runs down the screen. The child taps plates, and each new colour of dough fills the bar
/// by one; tapping a barrier only earns a kind word. Six colours win.
class DoughRunner : public Step {
 public:
  int OnDownplatesIndex = 0;  ///< Colours collected, 0 to 6.
  // Taps on plates of each colour.
  int ondownPlatespinkIndexpink = 0;
  int ondownPlatespinkIndexyellow = 0;
  int ondownPlatespinkIndexgreen = 0;
  int ondownPlatespinkIndexblue = 0;
  int ondownPlatespinkIndexpurple = 0;
  int ondownPlatespinkIndexorange = 0;
  Vec3 doughsam{0, -1.2f, -1};  ///< Where the next tapped plate's dough lands.
  int OnDownPlates2Index = 0;   ///< The praise in turn, 1 to 9.
  int OnDownBarriersIndex = 0;

  Routine MakeDoughGame();

  /// A plate of this colour was tapped: counts the colour, and aims the bar and the dough at its slot.
  void OnDownPlates2(const std::string& name);
  /// Then the plate itself: its dish slides off, and its dough flies to the bar.
  void OnDownplates(const std::string& name);
  void OnDownBarriers(const std::string& name);

 private:
  /// The dough of the plate has reached the bar.
  void Landed(const std::string& plate);
  void StopTheRoad();

  bool won_ = false;
};

}  // namespace Level3
