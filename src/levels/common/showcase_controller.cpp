/*
 * Shows finished nodes off over a dimming mask and puts them away again. Both ways in, moving and
 * hopping, go through `BeginShowcase`, which dims the kitchen and keeps the node's scale and
 * position, and then start `Present` with their own arrival tween. `StepEndAnimationOverDo` hides
 * the node and gives it the kept pose, once Next is tapped. The `ShowOff` routines chain voice,
 * showcase, burst, pause and Next.
 */
#include "levels/common/showcase_controller.h"

#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "engine/ui/foresight.h"
#include "engine/ui/image.h"

void ShowcaseController::StepEndAnimation2(const NodeOrName& name, float size, bool PlayParticle,
                                           std::string ParticlePath, Vec3 pos) {
  const NodeRef node = BeginShowcase(name);
  if (!node) return;
  // This has to come before the arrival tween is made below, or it would stop that one too.
  if (move_ == Showcase::KillsTweens) StopTweens(node);
  // `Present` takes an empty path to mean no particles, so `PlayParticle` has an effect only
  // together with a path; with the default path nothing is played.
  StartRoutine(Present(Move(node, pos, 0.5f), node, size, PlayParticle ? ParticlePath : ""));
}

void ShowcaseController::StepEndAnimation22(const NodeOrName& name, float size, bool PlayParticle,
                                            std::string ParticlePath, Vec3 pos) {
  const NodeRef node = BeginShowcase(name);
  if (!node) return;
  StartRoutine(
      Present(JumpLocal(node, pos, 0.3f, 2, 0.6f), node, size, PlayParticle ? ParticlePath : "", hopShake_));
}

void ShowcaseController::StopTweens(NodeRef node) {
  KillTweens(node);
  if (const auto tweens = node->Get<SceneTween>()) tweens->Pause();
}

NodeRef ShowcaseController::BeginShowcase(const NodeOrName& name) {
  // The kitchen dims before the node is looked up, so it dims even when the node is not found.
  DimKitchen();
  const NodeRef node = Get(name);
  if (!node) return node;
  // Read before the caller makes the arrival tween, so this is the pose the node had in the scene,
  // not one on its way to the showcase.
  ObjBaseScale = node->LocalScale();
  ObjBasePosition = node->LocalPosition();
  return node;
}

void ShowcaseController::DimKitchen() {
  const auto mask = NextStepMask->Get<Image>();
  // Several nodes shown side by side come through here once each, in a row; the kill leaves a
  // single fade running on the mask.
  KillTweens(mask);
  mask->SetAlpha(mask->Alpha() - 1);
  NextStepMask->SetActive(true);
  Fade(mask, 0.75f, 0.8f);
}

Routine ShowcaseController::Present(Tween arrival, NodeRef node, float size, std::string particlePath,
                                    float shake) {
  // The arrival was already started by the caller, so this only waits for it to end. Growing
  // follows it: a node that moves takes 0.5 seconds to arrive and 0.5 to grow, and the shake and
  // particles come after about one second.
  co_await arrival;
  co_await Scale(node, size, 0.5f);
  if (shake > 0) Shake(node, {}, shake, 1);
  if (!particlePath.empty()) PlayParticleByPath(particlePath, node);
}

void ShowcaseController::ForeseeShowcase() { ForeseePictures(NextStepMask); }

void ShowcaseController::StepEndAnimationOverDo(const NodeOrName& name) {
  NextStepMask->SetActive(false);
  ForeseeShowcase();
  // Hidden first, so that the jump back to the kept scale and position is not seen.
  const NodeRef node = Get(name, false);
  node->SetLocalScale(ObjBaseScale);
  node->SetLocalPosition(ObjBasePosition);
}

Wait ShowcaseController::NextTappedAfterShowcase(const NodeOrName& name, Ad ad,
                                                 std::vector<std::string> props) {
  // The name and props are captured by value, because the callback runs at the tap, long after
  // this call has returned.
  return NextTapped(Bind([this, name, ad, props = std::move(props)] {
    if (ad == Ad::Requested) AddADS();
    StepEndAnimationOverDo(name);
    for (const std::string& prop : props) Get(prop, false);
  }));
}

Wait ShowcaseController::NextTappedAfterShowcase(std::vector<std::string> names, Ad ad) {
  return NextTapped(Bind([this, names = std::move(names), ad] {
    if (ad == Ad::Requested) AddADS();
    for (const std::string& name : names) StepEndAnimationOverDo(name);
  }));
}

Routine ShowcaseController::ShowOff(Finale finale) {
  VoSound(finale.voice);
  // `Finale::None` matches neither test: nothing is dimmed and no pose is kept, and the step ends
  // with just its voice, burst and Next.
  if (finale.arrival == Finale::Moves) StepEndAnimation2(finale.node, finale.size, true, {}, finale.at);
  if (finale.arrival == Finale::Hops) StepEndAnimation22(finale.node, finale.size);
  PlayBigParticle(finale.particle, finale.particleAt, true, ChimeSound());
  co_await Seconds(finale.seconds);
  co_await NextTappedAfterShowcase(finale.node, finale.ad, finale.props);
}

std::vector<std::string> ShowcaseController::ShowSideBySide(std::span<const Placed> nodes, float size) {
  std::vector<std::string> names;
  for (const Placed& placed : nodes) {
    // Each call only starts its showcase and returns, so the nodes all travel at the same time.
    StepEndAnimation2(placed.node, size, true, {}, placed.at);
    names.emplace_back(placed.node);
  }
  return names;
}

Routine ShowcaseController::ShowOff(Lineup lineup) {
  VoSound(lineup.voice);
  std::vector<std::string> names = ShowSideBySide(lineup.nodes, lineup.size);
  PlayBigParticle(lineup.particle, lineup.particleAt, true, ChimeSound());
  co_await Seconds(lineup.seconds);
  co_await NextTappedAfterShowcase(std::move(names), lineup.ad);
}

std::string_view ShowcaseController::ChimeSound() const { return chime_ == Chime::Star ? "magic/star3" : ""; }

COMPONENT(ShowcaseController, StepController) { FIELD(NextStepMask); }
