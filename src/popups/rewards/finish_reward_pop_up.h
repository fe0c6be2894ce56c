#pragma once

#include "engine/tween/ease.h"
#include "popups/rewards/reward_pop_up.h"

/// A wheel of fortune that spins once, and stops on one of five rewards.
class FinishRewardPopUp : public RewardPopUp {
 public:
  Ref<Image> btnSpin;
  Ref<Image> spinContent;  ///< The wheel.
  /// The rewards on the wheel: each child lies 60 degrees anticlockwise of the one before.
  NodeRef content;
  Ease spineCurveEase = Ease::OutQuart;  ///< Of the spin.
  NodeRef finishMask;                    ///< Shown at the end, and takes the reward in.
  NodeRef lightImage;                    ///< Where the reward flies to.

  void OnClickSpin();

 private:
  Routine Spin();
  Routine HandOver(NodeRef reward);

  int _rewardIndex = 0;
};
