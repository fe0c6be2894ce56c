/*
 * Builds the dough unicorn in a fixed order: MakeUnicorn() awaits one routine after another for
 * the doughs, body, eyes, nose, limbs and final show. Where the child has to act, the routine
 * offers the touch or drag and waits at view->CanGo(), and a handler raises view->_canGo when the
 * work is done. The body is a hold described by kPressing, which its press, release and finish
 * handlers share. The limbs come from kLimbTable, which also produces one hover handler for each
 * limb.
 */
#include "levels/level2/modelling.h"

#include "engine/scene/wiring.h"
#include "levels/common/hold_work.h"
#include "shell/block_layer.h"
#include "tools/collision_trigger_tool.h"

namespace Level2 {
namespace {

// Also the count that ends the step, so the table and the finish stay in agreement.
constexpr int kLimbs = 4;

// Read across: svhand1 from the strip goes to the outline hand1b, and there it is replaced by
// hand1 on the model.
constexpr std::array<Modelling::Limb, kLimbs> kLimbTable{{
    {"svhand1", "hand1b", "hand1"},
    {"svhand2", "hand2b", "hand2"},
    {"svfoot1", "foot1b", "foot1"},
    {"svfoot2", "foot2b", "foot2"},
}};

/// What a hold of the body works on.
constexpr std::array kPressed{"unicorndough2", "unicorndough2_1", "unicorndoughs"};
constexpr std::array kPressGlow{"doughs_p"};
// The same description goes to press, release and end, so all three act on the same sound, tweens
// and glow.
const HoldWork kPressing{"unicorndough2", "kneadaudio", kPressed, kPressGlow};

// The outline shown with the pointing hand before the child has picked up a limb.
constexpr const char* kFirstSpot = "hand1b";

}  // namespace

Routine Modelling::MakeUnicorn() {
  co_await view->SetScene(0, 0.4f, {"unicorndoughs"});
  co_await BringDoughs();
  co_await Press();
  co_await PutOnEyes();
  co_await PutOnNose();
  co_await PutOnLimbs();
  co_await ShowOff();
}

Routine Modelling::BringDoughs() {
  view->VoSound("57");
  co_await view->ObsDomoveInAndWait("unicorndough2");
  co_await view->BringIn("unicorndough1");
  view->VoSound("bounce");
  view->JumpTwo("unicorndough2", 0.5f, 2, 0.6f);
  // Shorter than the first jump, so the second dough starts while the first is still in the air.
  co_await Seconds(0.3f);
  view->PlayBigParticle("lovesome4", Vec3(0, -0.6f, 0));
  view->VoSound("bounce");
  view->JumpTwo("unicorndough1", 0.5f, 2, 0.6f);
  co_await Seconds(1);
}

// ---- Pressing the body

Routine Modelling::Press() {
  view->VoSound("58");
  view->Get("unicorndoughsarrows", true);
  view->OpenSpriteTouchAndCollider("unicorndough2");
  co_await view->CanGo();
}

void Modelling::OnDownunicorndough2() { Hold::Press(*view, kPressing); }
void Modelling::OnUpunicorndough2() { Hold::Release(*view, kPressing); }

// The arrows go first, then the hold is closed with the same description that began it.
void Modelling::Finishunicorndough2() {
  view->Get("unicorndoughsarrows", false);
  Hold::End(*view, kPressing);
  view->RotateMaTimer("unicorndoughs", 5, 0.15f);
  view->PlayBigParticle("upStar_11", Vec3(0, -1.2f, 0));
}

// ---- The face

Routine Modelling::PutOnEyes() {
  co_await Seconds(0.85f);
  co_await view->BringIn("unicorneyes");
  view->OfferDrag("unicorneyes", "unicorndough1")
      .OnHoverEnterEvent.Add(BindRoutine(&Modelling::Moveunicorneyes));
  view->SetCollider("unicorndough1", true);
  co_await view->CanGo();
}

Routine Modelling::Moveunicorneyes(NodeRef eyes, NodeRef face) {
  // Taken from the child before the move, so that the drag and the 0.2 s flight do not both steer
  // the eyes.
  view->TakeFromHand(eyes);
  co_await Move(eyes, face->Position() + Vec3(0, 0, -0.2f), 0.2f);
  view->VoSound("award3");
  view->VoSound("drop_fruit");
  // The dragged pair vanishes on arrival, and two separate eyes on the face pop up in its stead.
  eyes->SetActive(false);
  for (const char* eye : {"unicorndough1_eye1", "unicorndough1_eye2"}) {
    PunchScale(view->Get(eye, true), 0.15f, 0.3f, 1, 0.01f);
  }
  view->PlayBigParticle("upStar_2", Vec3(0));
  view->_canGo = true;
}

Routine Modelling::PutOnNose() {
  co_await Seconds(0.5f);
  view->Get("unicorndough1_nosep", true);
  co_await view->WaitUITouchToolSet(Bind(&Modelling::ShapeNose), "unicorndough1_nose1", false);
  co_await view->CanGo();
}

void Modelling::ShapeNose() {
  view->RotateMaTimer("unicorndoughs", 3, 0.1f);
  view->PlayRandomSmallParticle("unicorndoughs");
  view->Get("unicorndough1_nosep", false);
  view->MyDOFade("unicorndough1_nose1", 1, 1);
  // Both halves of the nose fade in for 1 s, so one callback is enough to let the step go on.
  view->MyDOFade("unicorndough1_nose2", 1, 1).OnComplete(Bind([this] { view->_canGo = true; }));
}

// ---- Hands and feet

Routine Modelling::PutOnLimbs() {
  co_await Seconds(0.4f);
  // Touches are held off while the strip comes in, so no limb can be picked up on the way.
  BlockLayer::Show();
  co_await view->BringIn("unicornhandfootSv");
  BlockLayer::Remove();
  view->Get(kFirstSpot, true);
  view->ShowMoveHand("svhand1", kFirstSpot);
  co_await view->CanGo();
}

Routine Modelling::PlaceLimb(Ref<CollisionTriggerTool> c, const Limb& limb) {
  const NodeRef piece = c->GetNode();
  view->Get(limb.spot, false);
  // Dragging ends before the flight; otherwise the limb could be pulled away again and counted
  // twice.
  c->SetDragEnable(false);
  co_await Move(piece, view->Get(limb.part)->Position(), 0.1f);
  view->VoSound("drop_fruit");
  piece->SetActive(false);
  view->Get(limb.part, true);
  view->PlayRandomSmallParticle(limb.part);
  PunchScale(view->Get("unicorndoughs"), 0.1f, 0.3f, 1, 0.01f);
  // Counted last, when the limb already stands on the model, so the fourth does not end the step
  // early.
  unicornhandfootSvIndePlus();
}

void Modelling::unicornhandfootSvIndePlus() {
  // The test sees the count before this limb and the lines below see it after: limb 1 compares 0
  // and gets award4, limb 3 gets award5, and limb 4 goes on past the return.
  if (unicornhandfootSvIndex++ == 0) view->VoSound("award4");
  if (unicornhandfootSvIndex == 3) view->VoSound("award5");
  if (unicornhandfootSvIndex != kLimbs) return;
  view->ObMoveAway("unicornhandfootSv", 0.2f);
  view->_canGo = true;
  view->PlayBigParticle("11", Vec3(0, -1, 0));
}

// Also clears the opening hint, which would otherwise stay lit when the child starts with another
// limb.
void Modelling::DrapunicornhandfootSv(const std::string& name) { view->Replace(kFirstSpot, name); }

void Modelling::DropunicornhandfootSv(const std::string& name) { view->Get(name, false); }

Routine Modelling::ShowOff() {
  co_await Seconds(0.6f);
  view->VoSound("59");
  view->RotateMaTimer("unicorndoughs", 5, 0.2f);
  view->PlayBigParticle("star3", Vec3(0, 6, 0));
  co_await Seconds(0.2f);
  co_await view->NextTapped(Bind([this] { view->Get("unicorndoughs", false); }));
}

COMPONENT(Modelling, Component) {
  METHOD(OnDownunicorndough2, OnUpunicorndough2, Finishunicorndough2, Moveunicorneyes);
  METHOD(unicornhandfootSvIndePlus, DrapunicornhandfootSv, DropunicornhandfootSv);
  // The UI names a tool's hover after the tool: "Onsvhand1Hover" and so on.
  for (const Modelling::Limb& limb : kLimbTable) {
    // Capturing by reference is sound here, because `limb` refers to an element of the static
    // table, which outlives the wiring.
    wiring.Method(fmt::format("On{}Hover", limb.piece),
                  [&limb](Modelling& step, Ref<CollisionTriggerTool> c) { return step.PlaceLimb(c, limb); });
  }
}

}  // namespace Level2
