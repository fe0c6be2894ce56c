#pragma once

#include "levels/common/painted_makeup.h"

class Rig;

namespace Level3 {

/// The child picks a style of eyelashes for the girl, and brushes them on her shut eyes with the wand of the
/// candy mascara. She opens her eyes wearing them.
class Makeup : public MakeupEnding {
 public:
  /// She looks at her lashes as they are.
  void MyMakeUp();

  /// A style of lashes is picked on the bar: the wand comes to brush it on, or, for her own, goes aside.
  void OnChangeEyelash(NodeRef t);
  /// The wand has reached her eye: it strokes along her lashes, and the style picked shows on them.
  Routine Moveeyelashbrush(NodeRef g1, NodeRef g2);

 private:
  /// Her shut eyes close up, and the styles.
  void MyMakeUp1();
  /// She opens her eyes in the lashes that were brushed on, and the chooser follows.
  Routine MyMakeUp4();

  /// Her open eyes wear that style; 0 is her own lashes.
  void Wear(int style);
  /// Her shut eyes show her own lashes for that style, and no other until it is brushed on.
  void ShowOnShutEyes(int style);
  void OfferNext();

  Ref<Rig> makeuparm;
  int onchangeeyelashIndex = 0;  ///< The style picked last; the next makeup starts from it.
};

}  // namespace Level3
