#include "levels/level7/decorating.h"

#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/rig/slot.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "levels/common/eat_again_ending.h"
#include "shell/block_layer.h"

namespace Level7 {
namespace {

constexpr int kToppingSlots = 3;
/// The shells that bob as the toppings land, by their slot numbers.
constexpr std::array kBobbingShells{4, 2, 1};
constexpr float kToppingLands = 0.4f;

std::string ToppingSlot(int slot) { return fmt::format("others{}_0", slot); }

}  // namespace

void Decorating::StartDec() {
  FindColorEat();
  Open();
}

void Decorating::FindColorEat() {
  // Where the meal may show a picture of its own.
  if (const auto meal = Sibling<EatAgainEnding>()) meal->ColorEat = FindNode("Canvas")->Find("ColorEat");
}

// The stand flies from its icon under the macarons. None brings back the first stand.
Routine Decorating::OnChangeStand(NodeRef icon) {
  const int stand = BeginPick(icon);
  if (stand == 0) {
    GiveBack();
    Treat()->Show("stand_1", 0);
    co_return;
  }
  onchangebrushIndex = stand;
  Log(fmt::format("onchangebrushIndex =={}", stand));
  const NodeRef piece = Treat()->FindSlot("stand_1")->GetNode()->Child(stand - 1);
  view->iconD->Get<Sprite>()->picture = piece->Get<Sprite>()->picture;
  co_await Fly(piece, icon);
  StandLanded(stand);
}

void Decorating::StandLanded(int stand) {
  Treat()->Show("stand_1", stand - 1);
  view->JumpTwo("lv7dec", 0.5f, 2, 0.6f);
  view->Shake("lv7dec", {}, 0.07f, 1);
  view->PlayBigParticle(fmt::format("{}play", Random().Range(1, 4)), Vec3(0, 0.5f, 0), true, "magic/star");
  EndPick(stand);
}

// The three toppings spin onto the macarons as the shells bob under them. None takes them all off.
Routine Decorating::OnChangeOthers(NodeRef icon) {
  const int topping = BeginPick(icon);
  if (topping == 0) {
    GiveBack();
    ShowToppings(Slot::kNone);
    co_return;
  }
  onchangebrushIndex = topping;
  for (const int shell : kBobbingShells)
    view->JumpTwo(SlotPiece(kShells, shell, onchangecolorIndexIndex)->name, 0.3f, 2, 0.6f);
  ShowToppings(topping - 1);
  std::vector<NodeRef> pieces;
  for (int slot = 1; slot <= kToppingSlots; ++slot) {
    const NodeRef piece = Treat()->FindSlot(ToppingSlot(slot))->GetNode()->Child(topping - 1);
    Sequence().Append(Scale(piece, 0.0f, 0.04f)).Append(Scale(piece, 1.0f, kToppingLands)).Target(piece);
    RotateLocal(piece, -360, kToppingLands, Turn::Beyond360).Relative();
    pieces.push_back(piece);
  }
  co_await Seconds(0.6f);
  for (const NodeRef& piece : pieces) {
    view->Shake(piece->name, {}, 0.15f, 1);
    view->PlayRandomSmallParticle(piece->name);
  }
  NoneFun();
  PlayZhuangshi();
  view->RotateMa("lv7dec", 8);
  // Next is offered before the wobble is over, and takes taps once it is.
  co_await Seconds(0.7f);
  BlockLayer::Remove();
}

// The shells take the new colour two at a time. None brings back the rainbow that was made, and saves 0.
Routine Decorating::OnChangeColor(NodeRef icon) {
  Log("OnChangeColorOnChangeColor");
  const int colour = BeginPick(icon);
  if (colour != 0) HoldOldShells();
  HideSixSlots(kShells);
  onchangecolorIndex = colour;
  KeepBlushColour(colour);
  if (colour == 0) {
    GiveBack();
    ShowPlainOnSixSlots(kShells);
    co_return;
  }
  view->VoSound("magic_macaron1");
  onchangecolorIndexIndex = colour - 1;
  co_await PopSixSlots(kShells, colour - 1, Bind(&Decorating::ShellGrown));
  EndPick(colour);
  view->Get<Particles>("creamPar")->Play();
}

// Each shell keeps its old colour until the new one has grown over it, so that the pile, and the topping on
// top of it, stand together while the colour changes.
void Decorating::HoldOldShells() {
  for (int shell = 1; shell <= SixSlots::kSlots; ++shell) {
    const Ref<Slot> slot = Treat()->FindSlot(kShells.SlotName(shell));
    const NodeRef old = OldShell(shell);
    if (!slot->Display() || !old) continue;
    old->Get<Sprite>()->picture = slot->Display()->Get<Sprite>()->picture;
    old->SetActive(true);
  }
}

NodeRef Decorating::OldShell(int shell) const {
  return Treat()->FindSlot(kShells.SlotName(shell))->GetNode()->Find(fmt::format("color{}_was", shell));
}

void Decorating::ShellGrown(int shell) {
  if (const NodeRef old = OldShell(shell)) old->SetActive(false);
  if (shell == 4) view->PlayBigParticle("heartLinePar", Vec3(0, 0.18f, 0));
}

void Decorating::ShowToppings(int display) {
  for (int slot = 1; slot <= kToppingSlots; ++slot) Treat()->Show(ToppingSlot(slot), display);
}

void Decorating::PanDuan(std::string /*name*/) {}

COMPONENT(Decorating, DecorationPages) { METHOD(OnChangeStand, OnChangeOthers, OnChangeColor, PanDuan); }

}  // namespace Level7
