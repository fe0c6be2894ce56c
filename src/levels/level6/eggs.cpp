/*
 * Lays three eggs on a board and then cracks them in order with a knife, with drag handlers doing
 * the work. MakeKnifeEgg sets up each part and waits; MoveEggs answers an egg that lands and sets
 * _canGo once egg1List is empty, while Moveeggknife cracks one egg and itself offers the knife the
 * next. The crack handlers share a counter and the white's target height, so one crack must be
 * over before another is offered.
 */
#include "levels/level6/eggs.h"

#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "engine/tween/scene_tween.h"
#include "input/sprite_drag.h"
#include "levels/common/carry.h"
#include "levels/common/numbered.h"

namespace Level6 {
namespace {

constexpr int kEggs = 3;
/// The eggs in the bowl, each carried to the board, where the egg of its number stands for it.
constexpr CarryRow kOntoBoard{
    .pieces = "eggbowl1_", .slots = "planksegg", .count = kEggs, .hintTo = "planks", .sound = "drop_egg"};

/// Each crack by its number: where the knife stands, and how big the white in the bowl grows.
struct Cut {
  Vec3 knifeAt;
  Vec2 white;
  float bowlX;  ///< Where the bowl goes to catch the next egg.
};
constexpr Cut kCuts[kEggs]{
    {{-0.69f, 1.44f, -0.57f}, {0.5f, 0.35f}, 0},
    {{0.8f, 1.44f, -0.57f}, {1, 0.7f}, 0.6f},
    {{2.5f, 1.44f, -0.57f}, {1, 1}, 0.6f},
};

std::string OnBoard(int egg) { return Numbered(kOntoBoard.slots, egg); }

}  // namespace

Routine Eggs::MakeKnifeEgg() {
  co_await Seconds(0.5f);
  view->VoSound("drop_shelf");
  MoveLocalY(view->Get("planks", true), 2.3f, 0.8f);
  view->VoSound("drop_shelf", 0.4f);
  co_await Seconds(0.8f);
  view->Get("planks_p", false);

  co_await view->BringIn("eggbowl1");
  co_await Carry::BeginAndWait(*view, kOntoBoard, egg1List);
  co_await view->SendAway("eggbowl1", 0.65f);

  co_await view->SlideIn({"bowl_3", "eggknife"});
  view->VoSound("85");
  co_await view->DragAndWait("eggknife", OnBoard(1), BindRoutine(&Eggs::Moveeggknife));
  co_await Seconds(1);
  view->Shake("bowl_3");
  co_await view->EndStep({"87", "par184", Vec3(0, -1.9f, 0), 1, {"planks", "bowl_3"}, false, 0.3f});
}

Routine Eggs::MoveEggs(NodeRef egg, NodeRef /*board*/) {
  const int number = Carry::Take(*view, kOntoBoard, egg, egg1List);
  if (number == 0) co_return;
  // Counts arrivals, whereas number is the egg's own: if egg 3 is laid first, moveeggsIndex is 1
  // and number is 3. The praise below goes by the count, whichever egg comes second.
  ++moveeggsIndex;
  moveggsIndex = number;
  co_await Carry::Land(*view, kOntoBoard, egg, number);
  view->RotateMa(OnBoard(number), 10);
  if (moveeggsIndex == 2) view->VoSound("award6");
  if (egg1List.empty()) view->_canGo = true;
  co_await Carry::AfterLanding(*view, kOntoBoard, egg1List, 0.3f);
}

Routine Eggs::Moveeggknife(NodeRef knife, NodeRef egg) {
  if (moveeggknifeIndex >= kEggs) co_return;
  view->SetCollider(egg, false);
  view->TakeFromHand(knife);
  const int cut = ++moveeggknifeIndex;
  eggknifeam = kCuts[cut - 1].knifeAt;
  eggwhitefl = kCuts[cut - 1].white.y;
  co_await Move(knife, eggknifeam, 0.2f);
  view->Get<SceneTween>(knife)->Play();
  view->VoSound("fork");
  // Runs beside RunOut, not before it. GrowWhite reads eggwhitefl after 1.8 seconds, and the next
  // crack, which overwrites it, is not offered until RunOut's one-second fade and the 3.6 seconds
  // of pauses below have passed.
  StartRoutine(GrowWhite(cut));
  co_await RunOut(egg);
  view->Get<SceneTween>(knife)->Pause();
  // The third crack stops here, since cut + 1 would name a fourth egg.
  if (cut == kEggs) co_return view->DoneWith(knife);
  knife->Get<SpriteDrag>()->BackPosition();
  co_await Seconds(1.6f);
  view->PlayRandomSmallParticle("bowl_3");
  co_await Seconds(2);
  MoveLocalX(view->Get("bowl_3"), kCuts[cut - 1].bowlX, 0.2f);
  view->OfferDrag("eggknife", OnBoard(cut + 1));
}

// Relies on the order of the egg's children: 0 fades in, 1 is the yolk and 2 the white. It ends
// after about a second, while the white's tweens are still running.
Routine Eggs::RunOut(NodeRef egg) {
  // The white runs down at once, and settles a little clearer.
  const auto white = egg->Child(2)->Get<Sprite>();
  Fade(white, 1, 2);
  Fade(white, 0.8f, 1.5f).OnComplete(Bind([this, egg] {
    view->JumpTwo(egg, 0.2f, 2, 0.6f);
    view->PlayRandomSmallParticle(egg);
  }));
  co_await Fade(egg->Child(0)->Get<Sprite>(), 1, 1);
  egg->Child(1)->SetActive(true);
  view->VoSound("egg_yolk_in");
  view->PlayRandomSmallParticle(egg);
  view->RotateMa(egg, 2);
}

Routine Eggs::GrowWhite(int cut) {
  co_await Seconds(1.8f);
  if (cut == 1) view->VoSound("award3");
  Scale(view->Get("1eggwhite_1"), Vec2(kCuts[cut - 1].white.x, eggwhitefl), 1.5f);
}

COMPONENT(Eggs, Component) { METHOD(MoveEggs, Moveeggknife); }

}  // namespace Level6
