#pragma once

#include <vector>

#include "level_framework/base_game_view_controller.h"

class Rig;
class ScrollView;

/// The map itself: its intro, and the two kinds of button that open a level. A button's name is its number,
/// and one with an unknown number opens the first level.
class MapPageViewController : public BaseGameViewController {
 public:
  std::vector<NodeRef> levels;  ///< The level buttons. The first three wait for the end of the intro.
  NodeRef ad2, ad3, lv2ad, lv6ad, lv7ad;  ///< Markers on buttons 2 to 6, if any, which go when it is chosen.
  std::vector<Ref<Particles>> particlelist;  ///< A burst for each level button.
  Ref<Rig> MapArmature1;
  NodeRef lovesome3, lovesome2, lovesome4;  ///< Shown in this order during the intro.

  // For a map that opens with animations of its own and then scrolls.
  Ref<ScrollView> scrollView;
  NodeRef zcontent;  ///< Moved by its rig until the child may scroll.
  NodeRef oneAnm, twoAnm, threeAnm;
  NodeRef bgz, fourp;  ///< Hidden, and shown, when one of those three has finished.

  void Init() {}
  Routine ShowAnim();

  /// Level buttons "1" to "6" open Levels 1, 2, 3, 5, 6 and 7, and save their number.
  void LoadLevel(NodeRef button);
  /// Choice buttons "1" to "5" open the level of their number, and save nothing.
  void Choose(NodeRef button);

  /// Hands the map from its opening animation to the child's scrolling.
  void ButtonHuaDong();
  void FnishiOneAnm() { FinishAnimation(oneAnm); }
  void FnishiTwoAnm() { FinishAnimation(twoAnm); }
  void FnishiThreeAnm() { FinishAnimation(threeAnm); }

 private:
  struct Stop;

  void OnCreate() override;
  void EndIntro();
  void OfferLevels(size_t count, bool offered);
  void Celebrate(const Stop& stop, NodeRef button);
  /// Plays the chosen button's burst, a moment later.
  Routine PlayPartice();
  Routine LoadNextLv();
  void FinishAnimation(NodeRef animation);

  int m_NextLv = 0;  ///< The number of the button chosen last.
};
