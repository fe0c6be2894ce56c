/*
 * Drives the decorating from the treat's arrival to the ending, with `view->bi` as the open page
 * and OnClickDecIndex as its pick count. Open slides the treat in and Welcome shows a page. A
 * handler then raises the blocker with BeginPick, PutPiece or PutTopper changes the treat, and
 * EndPick or GiveBack lowers the blocker and brings the buttons back. Next moves `bi` up to 2, and
 * the step to 3 leads through Leave and the cross-fade to the ending component beside this one.
 */
#include "levels/common/decoration_pages.h"

#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/scene/wiring.h"
#include "engine/storage/preferences.h"
#include "engine/ui/layout.h"
#include "engine/ui/toggle.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/common/eat_again_ending.h"
#include "levels/common/ending_chooser.h"
#include "levels/common/icon_number.h"
#include "painting/mask_cross_fade.h"
#include "shell/block_layer.h"

namespace {

constexpr int kPraises = 15;
constexpr float kPieceGrowth = 0.2f;

}  // namespace

void DecorationPages::Open() {
  view->make->SetActive(false);
  view->dec->SetActive(true);
  if (options_.barOpensWithSlide) ShowPage();
  view->ObsDomoveInAndWait(treat_, Bind(&DecorationPages::Welcome));
}

void DecorationPages::Welcome() {
  if (options_.arrivalTurnsToFirstPage) view->bi = 0;
  ShowPage();
  // The words that open the pages, whichever of them is up by now.
  view->VoSound(options_.voices.front());
}

int DecorationPages::Piece::NoneDisplay() const { return hasPlain ? 0 : Slot::kNone; }

Routine DecorationPages::PutPiece(const Piece& page, NodeRef icon, int number) {
  const Ref<Rig> treat = Treat();
  if (number == 0) {
    GiveBack();
    treat->Show(page.slot, page.NoneDisplay());
    if (page.covered) treat->Show(page.covered, 0);
    co_return;
  }
  // The slot's child order must match its display numbers, as one index serves both. With a plain
  // display icon 3 uses child 3, without one child 2.
  const NodeRef piece = treat->FindSlot(page.slot)->GetNode()->Child(page.Display(number));
  view->iconD->Get<Sprite>()->picture = piece->Get<Sprite>()->picture;
  co_await Fly(piece, icon);
  if (page.cream) view->Get<Particles>("creamPar")->Play();
  view->VoSound("drop_fruit");
  treat->Show(page.slot, page.Display(number));
  if (page.covered) treat->Show(page.covered, Slot::kNone);
  if (page.twirl) RotateLocal(piece, -360, 0.4f, Turn::Beyond360).Relative();
  // The blocker goes before the burst starts, so the child needn't wait for it.
  EndPick(number);
  if (page.twirl) {
    view->PlayRandomSmallParticle(page.slot);
  } else if (page.lastBurst != 0) {
    view->PlayBigParticle(fmt::format("uptar{}", Random().Range(2, page.lastBurst + 1)), page.burstAt);
  }
}

Routine DecorationPages::PutTopper(int topper) {
  // For none, the carried value is passed back to itself, so the earlier choice is written again
  // unchanged.
  KeepChoice(CrossLevelState::Lv3BrushIndex, "Int_Lv3BrushIndex",
             topper != 0 ? topper : CrossLevelState::Lv3BrushIndex);
  const Ref<Rig> treat = Treat();
  if (topper == 0) {
    GiveBack();
    treat->Show("topper_1", Slot::kNone);
    co_return;
  }
  for (const char* hand : {"hand_1", "hand_2"}) view->Get(hand, true);
  treat->Show("topper_1", topper - 1);
  co_await Animate("animation");
  view->VoSound("drop_fruit");
  for (const char* hand : {"hand_1", "hand_2"}) view->Get(hand, false);
  view->PlayRandomSmallParticle("topper_1");
  RotateLocal(view->Get("topper_1")->Child(topper - 1), -360, 0.6f, Turn::Beyond360).Relative();
  treat->Stop();
  EndPick(topper);
}

Routine DecorationPages::Fly(NodeRef piece, NodeRef icon) {
  // The callback writes to a local of this routine, which must live until the landing; the wait
  // below sees to that.
  bool landed = false;
  view->ReplaceIcon2(piece, Bind([&landed] { landed = true; }), icon, piece->WorldScale().x);
  co_await Until([&landed] { return landed; }, "the icon to land");
}

Routine DecorationPages::Animate(std::string clip) {
  bool ended = false;
  Treat()->Play(clip, {.fade = 0, .onEnd = Bind([&ended] { ended = true; })});
  co_await Until([&ended] { return ended; }, "the treat's clip " + clip);
}

Ref<Rig> DecorationPages::Treat() const { return view->Get<Rig>(treat_); }

std::string DecorationPages::SixSlots::SlotName(int slot) const {
  return fmt::format("{}{}_0", prefix, slot);
}

NodeRef DecorationPages::SlotPiece(const SixSlots& slots, int slot, int display) const {
  return Treat()->FindSlot(slots.SlotName(slot))->GetNode()->Child(display);
}

// All 6 x 15 = 90 displays shrink, shown or not, so that whichever is popped next starts from
// nothing.
void DecorationPages::HideSixSlots(const SixSlots& slots) {
  for (int slot = 1; slot <= SixSlots::kSlots; ++slot) {
    for (int display = 0; display < SixSlots::kDisplays; ++display)
      Scale(SlotPiece(slots, slot, display), 0.0f, 0.01f);
  }
}

void DecorationPages::ShowPlainOnSixSlots(const SixSlots& slots) {
  for (int slot = 1; slot <= SixSlots::kSlots; ++slot) {
    Treat()->Show(slots.SlotName(slot), 0);
    Scale(SlotPiece(slots, slot, 0), 1.0f, slots.plainGrowth);
  }
}

// The slots are taken by value, since a routine can outlive the caller's arguments. The new
// display goes onto all six slots at once, and its growth is seen only if HideSixSlots has shrunk
// it before.
Routine DecorationPages::PopSixSlots(SixSlots slots, int display, Callback<int> grown) {
  for (int slot = 1; slot <= SixSlots::kSlots; ++slot) Treat()->Show(slots.SlotName(slot), display);
  // All pairs start together and are then awaited in turn, so the whole lasts as long as the
  // slowest pair, not the sum of them.
  std::vector<RoutineHandle> pairs;
  for (const SixSlots::Pair& pair : slots.pairs)
    pairs.push_back(StartRoutine(PopPair(slots, pair, display, grown)));
  for (const RoutineHandle& pair : pairs) co_await pair;
}

Routine DecorationPages::PopPair(SixSlots slots, SixSlots::Pair pair, int display, Callback<int> grown) {
  if (pair.after > 0) co_await Seconds(pair.after);
  for (const int slot : {pair.first, pair.second}) {
    const NodeRef piece = SlotPiece(slots, slot, display);
    // The second slot waits for the first: with `after` 0.3 they are grown about 0.5 and 0.7
    // seconds from the start.
    co_await Scale(piece, 1.0f, kPieceGrowth);
    // By name, so that each piece must be one of the level's registered nodes.
    view->Shake(piece->name, {}, 0.15f, 0.5f);
    if (grown) grown(slot);
  }
}

void DecorationPages::KeepChoice(int& carried, const char* key, int chosen) {
  carried = chosen;
  Preferences::SetInt(key, chosen);
  Preferences::Save();
}

void DecorationPages::KeepBlushColour(int chosen) {
  KeepChoice(CrossLevelState::Lv3PlateIndex, "Int_Lv3PlateIndex", chosen);
  KeepChoice(CrossLevelState::Lv3BlusheIndex, "Int_Lv3BlusheIndex", chosen);
}

// Each call needs a matching EndPick or GiveBack, or the blocker stays up and Next doesn't come
// back.
int DecorationPages::BeginPick(NodeRef icon) {
  BlockLayer::Show();
  view->ClearNextAndBeforBtns();
  return IconNumber(icon);
}

void DecorationPages::EndPick(int number, Buttons buttons) {
  GiveBack(buttons);
  if (number != 0) PlayZhuangshi();
}

void DecorationPages::GiveBack(Buttons buttons) {
  BlockLayer::Remove();
  if (buttons == Buttons::NextAndBefore) return NoneFun();
  view->ShowNextBtn(Bind(&DecorationPages::NexBtnFun));
}

void DecorationPages::NoneFun() {
  Log(fmt::format("bi===== >{}", view->bi));
  if (view->bi != 0) view->ShowBeforeBtn(Bind(&DecorationPages::BefBtnFun));
  view->ShowNextBtn(Bind(&DecorationPages::NexBtnFun));
  // A tween still running would carry the icon away from its resting place at x -12.
  KillTweens(view->iconD);
  view->iconD->SetLocalPosition({-12, 0, 0});
}

void DecorationPages::NexBtnFun() {
  TurnBy(1);
  Log(fmt::format("{}   =======bi", view->bi));
  // The index is checked before a page is shown: from page 2 it becomes 3, which has no entry in
  // `voices`, so the pages end.
  view->bi == kPages ? Leave() : IntroducePage();
}

void DecorationPages::BefBtnFun() {
  // TurnBy zeroes the count, so it is saved first for the option that restores it.
  const int count = OnClickDecIndex;
  TurnBy(-1);
  if (options_.beforeKeepsCount) OnClickDecIndex = count;
  ShowPage();
}

void DecorationPages::PlayZhuangshi() {
  // Only even counts speak: 2 gives "award2", 4 "award3" and 28 "award15", then 30 wraps to
  // "award1".
  if (++OnClickDecIndex % 2 != 0) return;
  view->EdibleSound(fmt::format("award{}", OnClickDecIndex / 2 % kPraises + 1), options_.praiseDelay);
}

// With `callsPerPraise` 3, calls 1 and 2 say "award1" and calls 3 to 5 "award2". It is a divisor,
// so it must not be 0.
void DecorationPages::PlayZhuangshi2() {
  ++OnClickDecIndex;
  view->EdibleSound(fmt::format("award{}", OnClickDecIndex / options_.callsPerPraise % kPraises + 1),
                    options_.praiseDelay);
}

void DecorationPages::TurnBy(int pages) {
  view->ClearNextAndBeforBtns();
  OnClickDecIndex = 0;
  view->bi += pages;
}

void DecorationPages::ShowPage() {
  view->ui->ShowBottomSecondBar(view->bi);
  // Only a pick brings Next, so the icon chosen on an earlier visit must take a tap again.
  view->ui->BottomSecondIcons.at(view->bi)->Sibling<ToggleGroup>()->SwitchAllOff();
}

void DecorationPages::IntroducePage() {
  ShowPage();
  view->VoSound(options_.voices.at(view->bi));
}

// The ending named in the options must sit beside this component, and its Foresee runs before the
// fade starts.
void DecorationPages::Leave() {
  if (options_.ending == Ending::Chooser)
    Sibling<EndingChooser>()->Foresee();
  else
    Sibling<EatAgainEnding>()->Foresee();
  view->ui->HideBottomSecondBar(false);
  view->ui->ShowShareBtn();
  MaskCrossFade::Instance()->CrossFade(Bind(&DecorationPages::StartEnding), {}, 0.5f);
}

void DecorationPages::StartEnding() {
  if (options_.ending == Ending::Chooser) {
    StartRoutine(Sibling<EndingChooser>()->MakeSelectEatOrMakeUp());
    return;
  }
  const auto meal = Sibling<EatAgainEnding>();
  meal->StartRoutine(meal->MyEat());
}

COMPONENT(DecorationPages, Component) {}
