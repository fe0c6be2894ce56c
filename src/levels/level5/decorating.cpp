/*
 * Answers the taps on the cup, flavour and straw pages. Each handler gets the icon's number from
 * BeginPick, keeps it at once, then changes the drink. Number 0 takes a short way out: control is
 * given back and the slot returns to its first look, with no effects. Otherwise the cup flies in
 * as an icon, the flavour grows in its slot and the straw is put in by a rig animation, and the
 * pick closes after that.
 */
#include "levels/level5/decorating.h"

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "levels/common/eat_again_ending.h"
#include "painting/display_sprite_frames.h"
#include "shell/block_layer.h"

namespace Level5 {
namespace {

constexpr int kFlavours = 15;

std::string Uptar() { return fmt::format("uptar{}", Random().Range(4, 6)); }

}  // namespace

void Decorating::StartDec() {
  Sibling<EatAgainEnding>()->ColorEat = FindNode("Canvas")->Find("ColorEat");
  Open();
}

// Icon n brings the slot's display n - 1; the "none" icon brings the first look.
void Decorating::OnChangeCup(NodeRef t) {
  const int cup = BeginPick(t);
  // The number is kept as tapped, with 0 for "none". Drinking turns it into a display when it
  // dresses the cup.
  KeepChoice(CrossLevelState::Lv3BrushIndex, "Int_Lv3BrushIndex", onchangebrushIndex = cup);
  if (cup == 0) {
    GiveBack();
    Treat()->Show("cup_0", 0);
    return;
  }
  // Icon 3 takes child 2. The flying icon borrows that child's picture, and the slot itself
  // changes in CupLanded.
  const NodeRef picture = Displays("cup_0")->Child(cup - 1);
  view->iconD->Get<Sprite>()->picture = picture->Get<Sprite>()->picture;
  view->ReplaceIcon(picture, Bind([this, cup] { CupLanded(cup); }), t);
}

void Decorating::CupLanded(int cup) {
  Treat()->Show("cup_0", cup - 1);
  EndPick(cup);
  view->PlayBigParticle(Uptar(), "cup_0");
}

Routine Decorating::OnChangeColor(NodeRef t) {
  const int color = BeginPick(t);
  const NodeRef flavours = Displays("color_0");
  // All the flavours shrink to nothing first, so only the chosen one is seen to grow. The "none"
  // branch must therefore bring child 0 back to full size itself.
  for (int flavour = 0; flavour < kFlavours; ++flavour) Scale(flavours->Child(flavour), 0.0f, 0.01f);
  KeepBlushColour(onchangecolorIndex = color);
  view->iconD->Get<DisplaySpriteFrames>()->displayIndex = color;
  if (color == 0) {
    GiveBack();
    Treat()->Show("color_0", 0);
    Scale(flavours->Child(0), 1.0f, 0.01f);
    co_return;
  }
  Treat()->Show("color_0", color - 1);
  view->PlayBigParticle("up2", Vec2(0, -1.7f));
  view->VoSound("add_slush");
  co_await Scale(flavours->Child(color - 1), 1.0f, 0.5f);
  view->RotateMa("lv5dec", 8);
  PlayZhuangshi();
  co_await Seconds(0.5f);
  GiveBack();
}

void Decorating::OnChangeStraw(NodeRef t) {
  Log("OnChangeBrush");
  const int straw = BeginPick(t);
  KeepChoice(CrossLevelState::Lv1BrushIndex, "Int_Lv1BrushIndex", onchangebrushIndex = straw);
  if (straw == 0) {
    GiveBack();
    Treat()->Show("straw_0", 0);
    return;
  }
  Treat()->Show("straw_0", straw - 1);
  view->VoSound("insert", 0.6f);
  Treat()->Play("1_straw", {.fade = 0, .onEnd = Bind([this, straw] { StartRoutine(StrawIn(straw)); })});
}

Routine Decorating::StrawIn(int straw) {
  view->PlayBigParticle(Uptar(), "straw_0");
  Treat()->Stop();
  view->JumpTwo("lv5dec", 0.5f, 2, 0.6f);
  view->Shake("lv5dec");
  // Shown again because the slot was last in the hands of the animation; this makes sure that it
  // holds the chosen straw after the stop.
  Treat()->Show("straw_0", straw - 1);
  PlayZhuangshi();
  co_await Seconds(0.5f);
  GiveBack();
}

NodeRef Decorating::Displays(const char* slot) const { return Treat()->FindSlot(slot)->GetNode(); }

COMPONENT(Decorating, DecorationPages) { METHOD(OnChangeCup, OnChangeColor, OnChangeStraw); }

}  // namespace Level5
