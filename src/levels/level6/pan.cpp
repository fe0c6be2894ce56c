/*
 * Moves six baked drops from the tray into the pan's paper cups and closes the step with a small
 * show. MakeEnd brings both in and waits while MoveendmoveplateList, bound by name, handles each
 * drop; the last one starts Rise, which sets _canGo when its show is over.
 */
#include "levels/level6/pan.h"

#include "engine/scene/wiring.h"
#include "levels/common/carry.h"
#include "levels/common/motion.h"
#include "levels/common/numbered.h"

namespace Level6 {
namespace {

constexpr int kDrops = 6;
/// The baked drops on the tray, each put into the paper cup of its number in the pan.
constexpr CarryRow kIntoPan{
    .pieces = "endmoveplate_", .slots = "5cookei_", .count = kDrops, .hintTo = "5_pan"};

/// The cups answer their drops in turn: the odd ones hop, the even ones wobble.
constexpr Motion kHop{.squash = 0.15f, .hop = 0.3f, .hopSeconds = 0.6f};
constexpr Motion kWobble{.wobble = 8};

}  // namespace

Routine Pan::MakeEnd() {
  co_await view->SetScene(0, 0.5f);
  co_await view->BringIn("5_pan", nullptr, 0.2f);
  view->VoSound("100");
  co_await view->BringIn("endmoveplate", nullptr, 0.35f);

  co_await Carry::BeginAndWait(*view, kIntoPan, endmoveplateList);

  view->Shake("5_pan");
  co_await view->EndStep({"longaward1", "Ps", Vec3(0), 1.5f, {"5_pan"}, true});
}

Routine Pan::MoveendmoveplateList(NodeRef drop, NodeRef /*pan*/) {
  const int number = Carry::Take(*view, kIntoPan, drop, endmoveplateList);
  if (number == 0) co_return;
  ++moveendplayeIndexi;
  // Praise follows the count of drops taken, not their numbers: if drop 5 is the third to arrive,
  // it earns "award15".
  if (moveendplayeIndexi == 3) view->VoSound("award15", 0.2f);
  if (moveendplayeIndexi == kDrops) view->VoSound("award16", 0.2f);
  moveendplayeIndex = number;
  const NodeRef cup = view->Get(Numbered(kIntoPan.slots, number));
  co_await view->LayInPlace(drop, cup);
  // Goes by the cup's own number: cup 3 leaves remainder 1 and hops, cup 4 leaves 0 and wobbles.
  Answer(*view, cup, number % 2 == 1 ? kHop : kWobble);
  view->PlayRandomSmallParticle(cup);
  // Started without waiting, so this handler goes on to AfterLanding while the tray leaves. _canGo
  // is left to Rise, so the step is not released before the cups have hopped.
  if (endmoveplateList.empty()) StartRoutine(Rise());
  co_await Carry::AfterLanding(*view, kIntoPan, endmoveplateList, 0.2f);
}

Routine Pan::Rise() {
  view->ObMoveAway("endmoveplate");
  view->PlayBigParticle("par190", Vec3(0, -1.5f, 0));
  co_await Seconds(0.8f);
  co_await MoveLocalY(view->Get("5_pan"), 1, 0.4f);
  view->VoSound("bounce1", 0.25f);
  co_await AnswerInTurn(*view, NumberedRow(kIntoPan.slots, kDrops),
                        {.squash = 0.15f, .hop = 0.3f, .hopSeconds = 0.5f}, 0.3f);
  view->_canGo = true;
}

COMPONENT(Pan, Component) { METHOD(MoveendmoveplateList); }

}  // namespace Level6
