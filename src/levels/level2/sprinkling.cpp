/*
 * Takes the cup from the sprinkle machine to the finished treat, with MakeSprinke() awaiting each
 * stage in turn. The child's part ends in FinishSprinkle(), which raises view->_canGo and, 3 s
 * later, has KeepSprinkles() fasten the fallen sprinkles to the cup. CloseCup() then starts two
 * hand animations without awaiting them; the second raises view->_canGo again. The fixed waits
 * between the stages are therefore part of the logic: they keep the cup still until its contents
 * belong to it, and the hands out of each other's way.
 */
#include "levels/level2/sprinkling.h"

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "engine/ui/foresight.h"

namespace Level2 {
namespace {

constexpr std::array kButtons{"redbtn", "yellowbtn", "bluebtn"};
// The glows of the buttons, lit when the child may begin and put out when the cup is full.
constexpr std::array kLitButtons{"redbtn_p", "yellowbtn_p", "bluebtn_p"};

}  // namespace

Routine Sprinkling::MakeSprinke() {
  // Decoded long before, when the level began, and let go while other steps came and went.
  ForeseePictures(view->Get("sprinklemachine"));
  co_await view->SetScene(0, 0.4f);
  co_await Arrive();
  co_await Sprinkle();
  co_await CloseCup();
  co_await ShowOff();
}

Routine Sprinkling::Arrive() {
  MoveLocalX(view->Get("sprinklemachine", true), 0.29f, 0.6f);
  // As long as the move above, so the cup starts only when the machine has arrived.
  co_await Seconds(0.6f);
  MoveLocalX(view->Get("sprinklecup", true), -1.35f, 0.6f);
  co_await Seconds(0.8f);
}

Routine Sprinkling::Sprinkle() {
  for (const char* lit : kLitButtons) view->Get(lit, true);
  view->VoSound("74");
  for (const char* button : kButtons) view->OpenSpriteTouchAndCollider(button);
  co_await view->CanGo();
  // Must stay longer than the 3 s delay in FinishSprinkle(): the sprinkles become children of the
  // cup at 3 s, and CloseCup() moves the cup after 4 s. A shorter wait would leave them behind.
  co_await Seconds(4);
}

Routine Sprinkling::CloseCup() {
  co_await view->SendAway("sprinklemachine", 1);
  MoveX(view->Get("sprinklecup"), 0, 0.3f);
  view->PlayBigParticle("GoodJob4", {0, -0.9f});
  view->VoSound("120");
  co_await Seconds(2.2f);
  // Not awaited: the lid takes 0.8 + 0.4 + 0.6 = 1.8 s, which fits into the 2.2 s before the
  // topper starts.
  StartRoutine(PutOnLid());
  co_await Seconds(2.2f);
  StartRoutine(PutOnTopper());
  // The light behind the cup as it is shown off.
  ForeseePictures(view->Get("MakeSprinkebg"));
  // Waits for the topper, whose routine raises `_canGo` once its hand has left.
  co_await view->CanGo();
  co_await Seconds(0.5f);
}

Routine Sprinkling::PutOnLid() {
  const NodeRef hand = view->Get("caphand", true);
  co_await MoveLocal(hand, Vec3(-2.82f, 1.08f, 0), 0.8f);
  co_await MoveLocalY(hand, -0.94f, 0.4f);
  // The lid on the cup appears as the one in the hand disappears, so it seems to be put down.
  view->Get("sprinklecupbrush", true);
  view->VoSound("drop_fruit");
  view->Get("caphand_cap", false);
  view->RotateMa("sprinklecup", 2);
  view->PlayBigParticle("TapPart", {0, -0.7f});
  view->VoSound("award6");
  co_await MoveLocalX(hand, -9, 0.6f);
  hand->SetActive(false);
}

Routine Sprinkling::PutOnTopper() {
  const NodeRef hand = view->Get("cunicornhand", true);
  co_await Move(hand, Vec3(3.18f, 0.04f, -2.02f), 0.8f);
  // The unicorn changes from the hand's to the cup's at the spot where the hand stops.
  view->Replace("cunicornhand_1", "sprinklecupbrush_unicorn");
  view->RotateMa("sprinklecupbrush_unicorn", 3);
  view->PlayRandomSmallParticle("sprinklecupbrush_unicorn");
  co_await MoveLocalX(hand, 8, 0.6f);
  view->_canGo = true;
  hand->SetActive(false);
}

Routine Sprinkling::ShowOff() {
  const NodeRef cup = view->Get("sprinklecup");
  Scale(cup, 1, 0.4f);
  view->RotateMa(cup, 2);
  view->Get("MakeSprinkebg", true);
  MoveLocal(cup, Vec3(0, -0.62f, -2), 0.4f).OnComplete(Bind([this] {
    view->JumpTwo("sprinklecup", 0.5f, 2, 0.5f);
  }));
  view->PlayBigParticle("milcaidai", {0, -3});
  view->VoSound("76");
  co_await Seconds(1.2f);
  // Its first showing takes the photo that is eaten.
  view->eatPicPop->SetActive(true);
  co_await Seconds(0.2f);
  view->Get("lv2eatpic0", true);
  view->eatPicPop->SetActive(false);
  co_await view->NextTapped(Bind([this] {
    view->AddADS();
    view->Hide({"MakeSprinkebg", "sprinklecup"});
  }));
}

void Sprinkling::FinishSprinkle() {
  // Ends the wait in Sprinkle(), which still pauses before the cup is closed.
  view->_canGo = true;
  Log("FinishSprinkleFinishSprinkleFinishSprinkleFinishSprinkle");
  Fade(view->Get<Sprite>("sprinkledrops"), 0, 0.01f);
  for (const char* lit : kLitButtons) view->Get(lit, false);
  StartRoutine(view->DelayCallBack(3, Bind(&Sprinkling::KeepSprinkles)));
}

void Sprinkling::KeepSprinkles() {
  view->Get("sprinklemachine_p", false);
  const NodeRef sprinkles = view->Get("sprinkledrops");
  // Done before the cup first moves; from here the sprinkles follow it through the closing and the
  // show.
  sprinkles->SetParent(view->Get("sprinklecup"));
  // They have settled on the topping, and from now on they go where the cup goes.
  for (Ref<Body> sprinkle : sprinkles->GetAllInChildren<Body>()) sprinkle->type = BodyType::Static;
  view->RotateMaTimer("sprinklecup", 5, 0.15f);
}

COMPONENT(Sprinkling, Component) { METHOD(FinishSprinkle); }

}  // namespace Level2
