#include "levels/common/dip_table.h"

#include "engine/scene/wiring.h"
#include "levels/common/tap_or_dip.h"

Routine DipTable::OfferDip() {
  view->Get("cups", true);
  view->RotateMa("eatpic1_1box", 5);
  view->RotateMa("chilicup", 5);
  co_await Seconds(0.3f);
  view->RotateMa("chocolatecup", 5);
  co_await Seconds(0.3f);
  view->RotateMa("mustardcup", 5);
  co_await Seconds(0.8f);
  view->OpenSpriteDragAndCollider("eatpic1_1box");
  view->VoSound("138");
  if (++MyAsmrEatIndex == 1) view->ShowMoveHand("eatpic1_1box", "chilicup");
  if (wayOn_ == WayOn::ByNext) Sibling<TapOrDip>()->ShowWayOn();
}

COMPONENT(DipTable, Component) { FIELD(eatPic1_1); }
