/*
 * Draws the reward first and then turns the wheel to match. The stored index sets both the angle
 * of the spin and the child that is handed over, so the two agree only while the children follow
 * the order of the sectors.
 */
#include "popups/rewards/finish_reward_pop_up.h"

#include "engine/core/random.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

constexpr int kRewardCount = 5;
constexpr float kSectorDegrees = 60;
constexpr float kRunUpDegrees = 6 * 360;

COMPONENT(FinishRewardPopUp, RewardPopUp) {
  FIELD(btnSpin, spinContent, content, spineCurveEase, finishMask, lightImage);
  METHOD(OnClickSpin);
}

void FinishRewardPopUp::OnClickSpin() {
  if (!IsEnabled()) return;
  _rewardIndex = Random().Range(0, kRewardCount);
  // Keeps a second click from drawing another index during the spin.
  btnSpin->catchesTouches = false;
  KillTweens(btnSpin->GetNode());
  PlayParticles(true);
  StartRoutine(Spin());
}

Routine FinishRewardPopUp::Spin() {
  // Index 2 gives 2160 + 120 = 2280 degrees: six full turns and two sectors.
  const float degrees = kRunUpDegrees + kSectorDegrees * _rewardIndex;
  co_await Rotate(spinContent->GetNode(), -degrees, 8).Relative().Ease(spineCurveEase);
  co_await HandOver(content->Child(_rewardIndex));
}

Routine FinishRewardPopUp::HandOver(NodeRef reward) {
  co_await Sequence().Append(Scale(reward, 1.2f, 0.5f)).Append(Scale(reward, 1.0f, 0.5f));
  finishMask->SetActive(true);
  reward->SetParent(finishMask);
  Move(reward, lightImage->Position(), 0.5f);
  Scale(reward, 1.2f, 0.5f);
}
