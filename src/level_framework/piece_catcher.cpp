/*
 * Counts the pieces that hit the bag's trigger and looks up what each count earns in a table. The
 * shared `keliIndex` is both the count and the index of the next reward, so it is zeroed before
 * the handler is added.
 */
#include "level_framework/piece_catcher.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "input/sprite_drag.h"
#include "shell/widgets/progress_indicator.h"

namespace {

struct Reward {
  float progress;
  const char* praise = nullptr;
};

// One entry for each piece: the first gives 0.15 and a voice, the second 0.4 alone. The length
// decides when the bag is full.
constexpr Reward kRewards[]{{0.15f, "award6"}, {0.4f},  {0.55f, "award7"},  {0.65f},
                            {0.75f, "award8"}, {0.85f}, {0.95f, "award10"}, {1}};

}  // namespace

void JieKeLi::OnStart() {
  keliIndex = 0;
  Sibling<Collider>()->onTriggerEnter.Add(Bind(&JieKeLi::Catch));
}

void JieKeLi::Catch(Ref<Collider> piece) {
  // Another piece may arrive in the same step as the last.
  if (!Sibling<Collider>()->IsEnabled()) return;
  // Stays inside the table, because the catch that takes the last entry also resets the index and
  // disables the collider checked above.
  const Reward& reward = kRewards[keliIndex++];
  PunchScale(GetNode(), 0.05f, 0.1f, 1, 0.01f);
  Destroy(piece->GetNode());
  VoSound("drop_seeds");
  if (reward.praise) VoSound(reward.praise);
  if (keliIndex == 1) keliindicator->showProgress("Straberry");
  keliindicator->setProgress("bag", reward.progress);
  if (keliIndex == std::ssize(kRewards)) CloseBag();
}

void JieKeLi::CloseBag() {
  keliIndex = 0;
  jiekeliing = false;
  Destroy(keliprefab);
  Sibling<SpriteDrag>()->SetEnabled(false);
  Sibling<Collider>()->SetEnabled(false);
}

COMPONENT(JieKeLi, BaseGameViewController) { FIELD(keliprefab, keliindicator); }
