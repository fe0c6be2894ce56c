#include "levels/level6/pan.h"

#include <algorithm>

#include "engine/scene/wiring.h"
#include "levels/common/numbered.h"
#include "shell/block_layer.h"

namespace Level6 {
namespace {

constexpr int kDrops = 6;
constexpr std::string_view kTrayDrop = "endmoveplate_";

std::string OnTray(int drop) { return Numbered(kTrayDrop, drop); }
std::string InPan(int drop) { return Numbered("5cookei_", drop); }

}  // namespace

Routine Pan::MakeEnd() {
  view->ExChangeBG(0, -1);
  co_await Seconds(0.5f);
  co_await view->ObsDomoveInAndWait("5_pan");
  co_await Seconds(0.2f);
  view->VoSound("100");
  co_await view->ObsDomoveInAndWait("endmoveplate");
  co_await Seconds(0.35f);

  for (int n = 1; n <= kDrops; ++n) {
    endmoveplateList.push_back(view->Get(OnTray(n)));
    view->OpenSpriteDragAndCollider(endmoveplateList.back());
  }
  view->ShowMoveHand(endmoveplateList.front(), "5_pan");
  co_await view->CanGo();

  view->Shake("5_pan");
  view->VoSound("longaward1");
  view->PlayBigParticle("Ps", Vec3(0), true, "magic/star3");
  co_await Seconds(1.5f);
  co_await view->NextTapped(Bind([this] {
    view->AddADS();
    view->Hide({"5_pan"});
  }));
}

void Pan::MoveendmoveplateList(NodeRef drop, NodeRef /*pan*/) {
  const int number = NumberOf(kTrayDrop, drop->name, kDrops);
  if (number == 0) return LogError("MoveendmoveplateList takes only the tray's drops, not " + drop->name);
  BlockLayer::Show();
  ++moveendplayeIndexi;
  if (moveendplayeIndexi == 3) view->VoSound("award15", 0.2f);
  if (moveendplayeIndexi == kDrops) view->VoSound("award16", 0.2f);
  view->TakeFromHand(drop);
  std::erase(endmoveplateList, drop);
  moveendplayeIndex = number;
  StartRoutine(Land(drop, number));
}

Routine Pan::Land(NodeRef drop, int number) {
  const NodeRef cup = view->Get(InPan(number));
  co_await Move(drop, cup->Position(), 0.2f);
  view->VoSound("drop_fruit");
  drop->SetActive(false);
  cup->SetActive(true);
  if (number % 2 == 1) {
    view->JumpTwo(cup, 0.3f, 2, 0.6f);
    view->Shake(cup);
  } else {
    view->RotateMa(cup, 8);
  }
  view->PlayRandomSmallParticle(cup);

  if (endmoveplateList.empty()) {
    view->ObMoveAway("endmoveplate");
    BlockLayer::Remove();
    view->PlayBigParticle("par190", Vec3(0, -1.5f, 0));
    StartRoutine(Rise());
    co_return;
  }
  co_await Seconds(0.2f);
  BlockLayer::Remove();
  view->ShowMoveHand(endmoveplateList.front(), "5_pan");
}

Routine Pan::Rise() {
  co_await Seconds(0.8f);
  co_await MoveLocalY(view->Get("5_pan"), 1, 0.4f);
  for (int n = 1; n <= kDrops; ++n) {
    if (n > 1) co_await Seconds(0.3f);
    const NodeRef cup = view->Get(InPan(n));
    view->Shake(cup);
    view->JumpTwo(cup, 0.3f, 2, 0.5f);
    if (n == 1) view->VoSound("bounce1", 0.25f);
  }
  view->_canGo = true;
}

COMPONENT(Pan, Component) { METHOD(MoveendmoveplateList); }

}  // namespace Level6
