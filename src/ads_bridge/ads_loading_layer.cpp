/*
 * Covers the screen around an ad request: `ShowAdsBlock` makes a layer from the studio's template,
 * waits, runs the caller's action and then asks for a removal. Layers push themselves onto the
 * shared `blocks` in `OnCreate`, and `Remove` takes from its end, so a removal ends the newest
 * layer, not necessarily the one whose routine asked for it.
 */
#include "ads_bridge/ads_loading_layer.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/ui/foresight.h"
#include "shell/utilities/game_utils.h"

using enum AdsLoadingLayer::AdsLoadingStudio;

namespace {

constexpr float kSecondsAfterCall = 2.5f;
constexpr float kPartingSeconds = 0.5f;

const char* TemplateOf(AdsLoadingLayer::AdsLoadingStudio studio) {
  return studio == Quillora ? "AdsLoadingQL" : "AdsLoading";
}

}  // namespace

void Read(const Data& data, AdsLoadingLayer::AdsLoadingStudio& studio) {
  ReadEnum(data, studio, {{"Default", Default}, {"Quillora", Quillora}});
}

COMPONENT(AdsLoadingLayer, Component) { FIELD(studio, onLeaving); }

void AdsLoadingLayer::OnCreate() {
  blocks.push_back(this);
  KeepAcrossScenes(GetNode());
}

void AdsLoadingLayer::ShowAdsBlock(Action call, float dt, AdsLoadingStudio sto) {
  const auto layer = Instantiate(TemplateOf(sto))->Get<AdsLoadingLayer>();
  layer->studio = sto;
  layer->StartRoutine(DelayCallBack(dt, Unowned([call] {
                                      call();
                                      Remove(kSecondsAfterCall);
                                    })));
}

void AdsLoadingLayer::Foresee(AdsLoadingStudio sto) { ForeseeTemplate(TemplateOf(sto)); }

void AdsLoadingLayer::Remove(float delay) {
  // Drops the layers that have been destroyed by other means, so that `back()` is a live one.
  std::erase_if(blocks, [](Ref<AdsLoadingLayer> block) { return !block; });
  if (blocks.empty()) return;
  blocks.back()->Leave(delay);
  blocks.pop_back();
}

void AdsLoadingLayer::Leave(float delay) {
  // With a delay of 2.5 the event comes after 2 s, and the node goes half a second later.
  StartRoutine(DelayCallBack(delay - kPartingSeconds, Bind([this] { onLeaving(); })));
  Destroy(GetNode(), delay);
}

Routine AdsLoadingLayer::DelayCallBack(float dt, Action call) {
  return GameUtils::Util::DelayCall(dt, std::move(call));
}
