#pragma once

#include "popups/rewards/reward_pop_up.h"

class Rig;
class UITouchScale;

/// Gift boxes jump, the child taps one, and one of `datas` rises from it. It never closes: the change of
/// scene removes it. With no presents it finishes as it is created, and never opens.
class PresentPopupController : public RewardPopUp {
 public:
  /// Plays "1jump". Each box below it has a `UITouchScale`, and a rig that plays "1open".
  Ref<Rig> animArmature;
  Ref<Image> rewardDisplay;
  NodeRef chooseTitle, getTitle;

  void StartPreLoad() override;
  void OnClickClose() { Finish(0); }

 private:
  void OnCreate() override;
  void OnShow() override;

  void SetBoxesEnabled(bool enabled);
  void OpenBox(NodeRef box);
  Routine Reveal();
  void RaisePresent();
  void Finish(float delay);

  std::vector<Ref<UITouchScale>> _touches;
};
