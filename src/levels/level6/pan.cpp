#include "levels/level6/pan.h"

#include "engine/scene/wiring.h"
#include "levels/common/numbered.h"
#include "levels/common/numbered_pieces.h"

namespace Level6 {
namespace {

constexpr int kDrops = 6;
/// The baked drops on the tray, each put into the paper cup of its number in the pan.
constexpr NumberedPieces kDropRow{"endmoveplate_", "5cookei_", kDrops, "5_pan", "drop_fruit", 0.2f};

std::string InPan(int drop) { return Numbered(kDropRow.spot, drop); }

}  // namespace

Routine Pan::MakeEnd() {
  view->ExChangeBG(0, -1);
  co_await Seconds(0.5f);
  co_await view->ObsDomoveInAndWait("5_pan");
  co_await Seconds(0.2f);
  view->VoSound("100");
  co_await view->ObsDomoveInAndWait("endmoveplate");
  co_await Seconds(0.35f);

  Pieces::Offer(*view, kDropRow, endmoveplateList);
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
  const int number = Pieces::Take(*view, kDropRow, endmoveplateList, drop);
  if (number == 0) return;
  ++moveendplayeIndexi;
  if (moveendplayeIndexi == 3) view->VoSound("award15", 0.2f);
  if (moveendplayeIndexi == kDrops) view->VoSound("award16", 0.2f);
  moveendplayeIndex = number;
  StartRoutine(Land(drop, number));
}

Routine Pan::Land(NodeRef drop, int number) {
  co_await Pieces::Land(*view, kDropRow, drop, number);
  const NodeRef cup = Pieces::Spot(*view, kDropRow, number);
  if (number % 2 == 1) {
    view->JumpTwo(cup, 0.3f, 2, 0.6f);
    view->Shake(cup);
  } else {
    view->RotateMa(cup, 8);
  }
  view->PlayRandomSmallParticle(cup);

  if (endmoveplateList.empty()) {
    view->ObMoveAway("endmoveplate");
    view->PlayBigParticle("par190", Vec3(0, -1.5f, 0));
    StartRoutine(Rise());
  }
  co_await Pieces::HintNext(*view, kDropRow, endmoveplateList);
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
