/*
 * Has the child scoop two dollops from each of six coloured bowls onto the tray. MakeScoop brings
 * the bowls in one by one and waits on the step flag, while each drop of the scoop reaches
 * Movecolorscoop and starts TakeDollop or PutDollop. Those two take turns by opening the collider
 * of the other's target when they finish. movepinkbowl counts the dollops of the current bowl,
 * moveplateIndex those of the whole step, and the second dollop put down raises the flag.
 */
#include "levels/level7/scoop.h"

#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/wiring.h"
#include "levels/common/numbered.h"

namespace Level7 {

namespace {

constexpr const char* kTray = "colorplate";
constexpr const char* kScoop = "colorscoop";

constexpr Motion kHops{.hop = 0.5f, .hopSeconds = 0.6f};
constexpr Motion kShakenHops{.squash = 0.15f, .hop = 0.5f, .hopSeconds = 0.6f};

// The bowls in the order they come. The pink bowl's cream makes the red shells.
// clang-format off
constexpr std::array<Scoop::Bowl, 6> kBowls{{
    {"pinkbowl",   "scoop_pink",   "colorplatered",    "award5", {},            nullptr,  0.35f},
    {"orangebowl", "scoop_orange", "colorplateorange", "award6", {.wobble = 8},  "uptar4", 0.9f},
    {"yellowbowl", "scoop_yellow", "colorplateyellow", "award7", {.wobble = 10}, "uptar5", 0.9f},
    {"greenbowl",  "scoop_green",  "colorplategreen",  nullptr,  kHops,         "uptar6", 0.35f},
    {"bluebowl",   "scoop_blue",   "colorplateblue",   "award8", kHops,         "uptar5", 0.35f},
    {"purplebowl", "scoop_purple", "colorplatepurple", "award9", kShakenHops,   "uptar6", 0.7f},
}};
// clang-format on

/// Where a dollop waits once it has been put down: it is never shown again.
constexpr Vec3 kDollopParking{0.397f, -0.426f, -0.143f};

const Finale kFinale{"132", kTray, Finale::Moves, 1.65f, "par184", Vec3(0, -2, 0), 1.5f};

}  // namespace

Routine Scoop::MakeScoop() {
  co_await view->BeginStep();
  co_await view->SlideIn({kTray, kBowls[0].bowl});
  co_await view->BringIn(kScoop, "108", 0.35f);

  for (const Scoop::Bowl& bowl : kBowls) {
    // The first bowl slid in together with the tray, so only the later ones reset the counters and
    // come in here.
    if (&bowl != &kBowls[0]) {
      view->bowlsfl = 1;
      movepinkbowl = 0;
      co_await view->BringIn(bowl.bowl, nullptr, 0.15f);
    }
    // The next bowl waits until both dollops of this one lie on the tray.
    co_await view->OfferToolAndWait(kScoop, bowl.bowl);
    view->Cheer(kTray, bowl.cheer, bowl.particle, kTray);
    co_await Seconds(bowl.rest);
  }

  co_await view->ShowOff(kFinale);
}

void Scoop::Movecolorscoop(NodeRef scoop, NodeRef target) {
  view->TakeFromHand(scoop);
  // The target is shut at once, so a second drop on it cannot start the same routine again while
  // this one plays.
  view->SetCollider(target, false);
  if (target->name == kTray) StartRoutine(PutDollop(scoop));
  for (const Bowl& row : kBowls) {
    // The row is passed by reference into a coroutine, which is sound because kBowls lives as long
    // as the program.
    if (target->name == row.bowl) StartRoutine(TakeDollop(scoop, target, row));
  }
}

Routine Scoop::TakeDollop(NodeRef scoop, NodeRef bowl, const Bowl& row) {
  const int n = ++movepinkbowl;
  // Each dollop lowers the cream by a tenth: a full bowl shrinks to 0.9 and then 0.8 of its scale.
  view->bowlsfl -= 0.1f;
  Log("bowlsfl=== >" + std::to_string(view->bowlsfl));

  co_await Move(scoop, bowl->Position() + Vec3(0.6f, 0.8f, -0.1f), 0.2f);
  co_await RotateLocal(scoop, 18, 0.3f);
  Scale(bowl->Child(0), view->bowlsfl, 0.4f);
  view->VoSound("scoop");
  view->Get(Numbered(row.dollop, n), true);
  co_await RotateLocal(scoop, -10, 0.2f);

  view->ShowFrame(scoop, 0);
  co_await view->SendHome(scoop);
  if (n == 2) {
    if (row.praise) view->VoSound(row.praise);
    if (&row == &kBowls[0]) view->bowlsfl = 1;
    // The emptied bowl leaves while its second dollop is still in the scoop, so PutDollop must not
    // count on it for n == 2.
    view->ObMoveAway(bowl, 0.2f);
  }
  view->OfferTool(scoop, Numbered(row.place, n));
  view->SetCollider(kTray, true);
}

Routine Scoop::PutDollop(NodeRef scoop) {
  // The count of dollops on the tray, not the bowl, says whose place this is.
  const int index = ++moveplateIndex;
  if (index < 1 || index > static_cast<int>(kBowls.size()) * 2) co_return;
  // Two dollops to a row: counts 1 and 2 give row 0, 3 and 4 give row 1, and 12 gives row 5, the
  // last. The check above keeps the index inside the table.
  const Bowl& row = kBowls[(index - 1) / 2];
  const int n = movepinkbowl;
  const NodeRef place = view->Get(Numbered(row.place, n));
  const NodeRef dollop = view->Get(Numbered(row.dollop, n));

  co_await Move(scoop, place->Position() + Vec3(1.2f, 1.5f, -0.1f), 0.2f);
  co_await RotateLocal(scoop, 18, 0.2f);
  view->VoSound("scoop");
  // Kept rather than awaited, so the scoop tips while the dollop jumps; awaiting it further down
  // keeps the scoop from going home half tipped.
  const Tween tipped = RotateLocal(scoop, -10, 0.35f);
  co_await view->JumpInPlace(dollop, place, 0.8f, 0.2f, "add_cream");
  dollop->SetPosition(kDollopParking);
  view->ShakeAndParticle(place);
  co_await tipped;

  view->ShowFrame(scoop, 0);
  co_await view->SendHome(scoop);
  if (n != 2) {
    view->OfferTool(scoop, row.bowl);
    view->SetCollider(row.bowl, true);
    co_return;
  }
  if (&row == &kBowls.back()) view->ToolJumpAway(scoop, {}, 0.3f, 0.4f);
  // Raised last, after the scoop is home or leaving, because it lets MakeScoop go on to the next
  // bowl or the finale.
  view->_canGo = true;
}

COMPONENT(Scoop, Component) { METHOD(Movecolorscoop); }

}  // namespace Level7
