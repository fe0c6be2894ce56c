#include "levels/level3/sugar.h"

#include <array>

#include "engine/rig/rig.h"
#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "input/ranges.h"
#include "input/sprite_drag.h"

namespace Level3 {
namespace {

const Sugar::Pour kSyrup{60, {0.5f, 1, -1}, "SugarStove_oil", false, "add_water", "uptar4", {0, -0.8f, 0}};
const Sugar::Pour kSugar{-30,         {0, 1.2f, -1},  "SugarStove_sugar", true,
                         "add_sugar", "heartLinePar", {0, 0, 0}};

/// The bubbles that rise while the pot is stirred.
constexpr int kBubbles = 15;
constexpr float kKnobSeconds = 0.6f;

}  // namespace

Routine Sugar::MakeSugar() {
  view->ExChangeBG(1, -1);
  view->_canGo = false;
  co_await Seconds(0.5f);
  co_await view->ObsDomoveInAndWait("SugarStove");
  co_await view->ObsDomoveInAndWait("syrup");
  co_await Seconds(0.3f);
  co_await AddIngredient("syrup", &Sugar::Movesyrup2);

  co_await Seconds(0.5f);
  co_await view->ObsDomoveInAndWait("sugar");
  view->VoSound("94");
  co_await Seconds(0.3f);
  co_await AddIngredient("sugar", &Sugar::Movesugar2);

  co_await Seconds(0.5f);
  co_await TurnKnob(90, Bind([this] { view->Show({"SugarStove_firep", "SugarStove_stove_ovenp"}); }));
  co_await Seconds(0.8f);
  co_await Stir();
  co_await Seconds(0.8f);
  co_await TurnKnob(0.1f, Bind([this] {
                      view->Hide({"SugarStove_firep", "SugarStove_stove_ovenp"});
                      view->ObMoveAway("SugarStove_", 0.2f);
                      view->Get("SugarStove_paopaos", false);
                    }));
  co_await Seconds(1);
  co_await ShowOff();
}

// ---- Syrup and sugar

Routine Sugar::AddIngredient(const char* name, Routine (Sugar::*onPot)(NodeRef, NodeRef)) {
  view->OfferDrag(name, "SugarStove_stove").OnHoverEnterEvent.Add(BindRoutine(onPot));
  co_await view->CanGo();
}

Routine Sugar::Movesyrup2(NodeRef bottle, NodeRef pot) { return PourInto(bottle, pot, kSyrup); }

Routine Sugar::Movesugar2(NodeRef bag, NodeRef pot) { return PourInto(bag, pot, kSugar); }

Routine Sugar::PourInto(NodeRef ingredient, NodeRef pot, const Pour& pour) {
  // Out of the child's hand, so that it pours once.
  view->TakeFromHand(ingredient);
  RotateLocal(ingredient, pour.tilt, 0.2f);
  co_await Move(ingredient, pot->Position() + pour.offset, 0.2f);
  view->VoSound(pour.sound);
  if (pour.pouredTwice) view->VoSound(pour.sound, 0.75f);
  Scale(view->Get(pour.layer, true), 1, 1.8f);
  ingredient->Child(0)->SetActive(true);
  co_await MoveLocalY(ingredient, ingredient->LocalPosition().y + 0.55f, 0.6f).Yoyo(3);
  view->PlayBigParticle(pour.particle, pour.particleAt);
  ingredient->Child(0)->SetActive(false);
  co_await RotateLocal(ingredient, 0, 0.2f);
  view->ToolJumpAway(ingredient, {}, 0.3f, 0.4f);
  view->_canGo = true;
}

// ---- The fire

Routine Sugar::TurnKnob(float angle, Action turned) {
  const Action tap = Bind([this, angle, turned] {
    const NodeRef knob = view->Get("SugarStovebtn");
    view->PlayBigParticle("toolsmall", knob);
    RotateLocal(knob, angle, kKnobSeconds).OnComplete(Bind([this, turned] {
      turned();
      view->_canGo = true;
    }));
    view->VoSound("button_on");
  });
  co_await view->WaitUITouchToolSet(tap, "SugarStovebtn", true);
  // The tap is not the end: the knob must have turned.
  co_await view->CanGo();
}

// ---- Stirring

Routine Sugar::Stir() {
  co_await view->ObsDomoveInAndWait("mixsugartool");
  view->VoSound("95");
  co_await Seconds(0.3f);
  view->Get("mixsugartool")->Get<RollRange>()->SetEnabled(true);
  auto& stir = view->OfferRub("mixsugartool", view->Get("SugarStove_stovebox", true));
  stir.OnHoverInEvent.Add(Bind(&Sugar::MoveInmixsugartool));
  stir.OnDropEvent.Add(Bind(&Sugar::Dropmixsugartool));
  stir.OnHoverExitEvent.Add(Bind(&Sugar::MoveOutmixsugartool));
  co_await view->CanGo();
}

void Sugar::MoveInmixsugartool(NodeRef tool, NodeRef /*pot*/) {
  view->Get("stir_wateraudio", true);
  view->HideMoveHand();
  view->Get("mixsugartool_p", true);
  view->Get<SceneTween>("SugarStove_sugar")->Play();
  tool->Get<Rig>()->SetEnabled(true);
  const NodeRef bubbles = view->Get("SugarStove_paopaos");
  for (int i = 0; i < kBubbles; ++i) bubbles->Child(i)->Get<SceneTween>()->Play();
}

void Sugar::Dropmixsugartool(NodeRef tool) {
  view->Get("stir_wateraudio", false);
  tool->Get<Rig>()->SetEnabled(false);
  view->Get<SceneTween>("SugarStove_sugar")->Pause();
  const NodeRef bubbles = view->Get("SugarStove_paopaos");
  for (int i = 0; i < kBubbles; ++i) bubbles->Child(i)->Get<SceneTween>()->Pause();
}

void Sugar::Finishmixsugartool() {
  view->Get("mixsugartool_p", false);
  const NodeRef tool = view->Get("mixsugartool");
  Dropmixsugartool(tool);
  view->ClearSpriteDragAndCollider(tool);
  view->ToolJumpAway(tool, {}, 0.3f, 0.4f);
  view->PlayBigParticle("22", Vec3(0, -1.5f, 0));
  view->_canGo = true;
}

// ---- The syrup, cooked

Routine Sugar::ShowOff() {
  view->VoSound("123");
  view->StepEndAnimation2("SugarStove_stove", 1.0f, true, {}, Vec3(0));
  view->VoSound("magic_swirl");
  view->PlayBigParticle("dressPar", Vec3(0));
  co_await Seconds(1);
  co_await view->NextTappedAfterShowcase("SugarStove_stove", Ad::Requested);
}

COMPONENT(Sugar, Component) {
  FIELD(isSyrupBule);
  METHOD(Finishmixsugartool);
}

}  // namespace Level3
