#pragma once

#include "levels/level1/game_view_controller.h"

class PaintCompleteChecker;
class Rig;
class ScribbleTool;

namespace Level1 {

/// The child picks a shade of eye shadow and brushes it on the girl's eyelids, and the girl shows it off.
class Makeup : public Step {
 public:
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
  Routine RestBrush(Ref<CollisionTriggerTool> brush);
  void CompleteEyelids();
  void OfferNext();
  void PutMakeupAway();
  void ShowCloseUp(bool isClose);
  /// With the marks that show where to paint.
  void ShowBrush(bool isShown);
  void Act(std::string_view clip, Action onEnd);
  Tween MoveBrush(const std::string& spot, float seconds);

  Ref<Rig> Girl() const;
  Ref<ScribbleTool> Brush() const;
  Ref<RenderTexturePainter> Eyelids() const;
  Ref<PaintCompleteChecker> Coverage() const;

  static constexpr int kNoShade = -1;

  int lv1onchangeeyeshadowIndex = kNoShade;  ///< The shade picked last.
  int FinishTesIndex = 3;                    ///< Picks the word of praise.
  Tween brushTrip_;
};

}  // namespace Level1
