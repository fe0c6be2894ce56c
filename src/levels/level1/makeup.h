#pragma once

#include "levels/common/painted_makeup.h"
#include "levels/level1/game_view_controller.h"

class Rig;

namespace Level1 {

/// The child picks a shade of eye shadow and brushes it on the girl's eyelids, and the girl shows it off.
class Makeup : public PaintedMakeup {
 public:
  Makeup() : PaintedMakeup({"eyebrush", "makeup_yanying", "eyebrushpos1", "eyebrushpos2"}) {}

  /// The girl waves from her dressing table.
  void MyMakeUp();

  void OnChangeEyeshadow(NodeRef icon);
  void OneyebrushHover(Ref<CollisionTriggerTool> brush);
  /// The brush has covered the eyelids.
  void Finisheyebrush();

 private:
  /// The close-up of her shut eyes, and the shades.
  void MyMakeUp1_1();
  /// She admires the result.
  void MyMakeUp4();

  Routine PutBrushAway();
  void DipBrush(int shade);
  /// Covered while the brush could not say so: it goes to rest and comes back, and the eyelids count anew.
  void RestBrush();
  void CompleteEyelids();
  void OfferNext();
  void ShowCloseUp(bool isClose);
  /// With the marks that show where to paint.
  void ShowBrush(bool isShown);
  void Act(std::string_view clip, Action onEnd);

  Ref<Rig> Girl() const;

  static constexpr int kNoShade = -1;

  int lv1onchangeeyeshadowIndex = kNoShade;  ///< The shade picked last.
  int FinishTesIndex = 3;                    ///< Picks the word of praise.
};

}  // namespace Level1
