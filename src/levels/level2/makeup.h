#pragma once

#include "levels/common/painted_makeup.h"
#include "levels/level2/game_view_controller.h"

class DisplaySpriteFrames;
class Rig;

namespace Level2 {

/// The child paints the girl's nail with the polish she picks, and the girl shows off her nails.
class Makeup : public PaintedMakeup {
 public:
  Makeup() : PaintedMakeup({"bailbrush", "bignail_mix", "bailbrushpos1", "bailbrushpos0"}) {}

  /// She looks at her bare nails.
  void MyMakeUp();

  /// A polish icon is tapped: the brush dips into it, or the no-polish icon parks it.
  void OnChangeNail(NodeRef t);
  /// The brush is over the nail: the nail sparkles, and the brushing sounds.
  void OnbailbrushHover(Ref<CollisionTriggerTool> c);
  /// The brush has covered the nail.
  void Finishbailbrush();

 private:
  /// Her hands, to be tapped.
  Routine MyMakeUp1();
  /// One big nail, and the polishes.
  Routine MyMakeUp22();
  /// Her hands again, in the polish that was painted.
  Routine MakeUp4();
  /// She admires them.
  Routine MakeUp5();

  void Dip(int polish);
  void OfferNext();
  /// Her own nails and the overview's show the same polish.
  void ShowGirl();
  Ref<DisplaySpriteFrames> Overview() const;

  Ref<Rig> makeuparm0;           ///< The girl, taken at each start.
  int finishbailbrushIndex = 0;  ///< Nails finished in this visit; picks the word of praise.
  int onchangenailIndex = 0;     ///< The polish picked last; the no-polish icon leaves it.
};

}  // namespace Level2
