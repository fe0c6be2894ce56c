#include "levels/common/showcase_controller.h"

#include "engine/scene/wiring.h"
#include "engine/ui/image.h"

void ShowcaseController::StepEndAnimation2(const NodeOrName& name, float size, bool PlayParticle,
                                           std::string ParticlePath, Vec3 pos) {
  DimKitchen();
  const NodeRef node = Get(name);
  if (!node) return;
  ObjBaseScale = node->LocalScale();
  ObjBasePosition = node->LocalPosition();
  StartRoutine(Present(node, size, PlayParticle ? ParticlePath : "", pos));
}

void ShowcaseController::DimKitchen() {
  const auto mask = NextStepMask->Get<Image>();
  KillTweens(mask);
  mask->SetAlpha(mask->Alpha() - 1);
  NextStepMask->SetActive(true);
  Fade(mask, 0.75f, 0.8f);
}

Routine ShowcaseController::Present(NodeRef node, float size, std::string particlePath, Vec3 pos) {
  co_await Move(node, pos, 0.5f);
  co_await Scale(node, size, 0.5f);
  if (!particlePath.empty()) PlayParticleByPath(particlePath, node);
}

void ShowcaseController::StepEndAnimationOverDo(const NodeOrName& name) {
  NextStepMask->SetActive(false);
  const NodeRef node = Get(name, false);
  node->SetLocalScale(ObjBaseScale);
  node->SetLocalPosition(ObjBasePosition);
}

Wait ShowcaseController::NextTappedAfterShowcase(const NodeOrName& name, Ad ad) {
  return NextTapped(Bind([this, name, ad] {
    if (ad == Ad::Requested) AddADS();
    StepEndAnimationOverDo(name);
  }));
}

COMPONENT(ShowcaseController, StepController) { FIELD(NextStepMask); }
