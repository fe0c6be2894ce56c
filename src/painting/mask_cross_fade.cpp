/*
 * Fades one image in and out to hide a change made behind it. Both forms of the cross-fade go
 * through Cover, which takes touches before it starts to fade in, and Uncover, which lets them
 * through again only after it has faded out. The layer is made on demand and found again through a
 * static reference that OnCreate fills.
 */
#include "painting/mask_cross_fade.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "engine/ui/foresight.h"
#include "engine/ui/image.h"

COMPONENT(MaskCrossFade, Component) {}

namespace {

constexpr const char* kName = "MaskCrossFade";
constexpr float kHoldSeconds = 0.2f;

}  // namespace

Ref<MaskCrossFade> MaskCrossFade::Instance() {
  // This relies on OnCreate running inside Instantiate, since that is where `m_instance` is set.
  if (!m_instance) Instantiate(kName, FindNode("Canvas"));
  return m_instance;
}

void MaskCrossFade::Foresee() {
  if (m_instance)
    ForeseePictures(m_instance->GetNode());
  else
    ForeseeTemplate(kName);
}

void MaskCrossFade::OnCreate() {
  if (m_instance) return Destroy(GetNode());
  GetNode()->name = kName;
  m_instance = this;
  _maskImage = Sibling<Image>();
}

void MaskCrossFade::CrossFade(Action onCover, Action onEnd, float dt) {
  Cover(dt).OnComplete(Bind([this, onCover, onEnd, dt] {
    onCover();
    // With `dt` at 0.5 the whole takes 0.5 + 0.2 + 0.5 = 1.2 seconds.
    Uncover(dt, onEnd).Delay(kHoldSeconds);
  }));
}

Routine MaskCrossFade::WaitCrossFade(Action onCover, float dt) {
  co_await WaitCrossCoverAppear(dt);
  onCover();
  co_await Seconds(kHoldSeconds);
  co_await WaitCrossCoverDisappear(dt);
}

Routine MaskCrossFade::WaitCrossCoverAppear(float dt) { co_await Cover(dt); }

Routine MaskCrossFade::WaitCrossCoverDisappear(float dt) { co_await Uncover(dt, {}); }

Tween MaskCrossFade::Cover(float dt) {
  _maskImage->catchesTouches = true;
  return Fade(_maskImage, 1, dt);
}

Tween MaskCrossFade::Uncover(float dt, Action onEnd) {
  return Fade(_maskImage, 0, dt).OnComplete(Bind([this, onEnd] {
    _maskImage->catchesTouches = false;
    onEnd();
  }));
}
