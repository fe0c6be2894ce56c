/*
 * Runs the loop that follows a finished set. Update sees that a set's count of eaten items is full
 * and starts a delayed routine ending in MyRestart, which offers the choose-again buttons with
 * Next and Before. Each button's handler resets the worn pictures, and where needed a counter or
 * flag, then hands over to Again, which clears the choice and brings the item back. Before leads
 * to BeforScenes, which zeroes the counts so that Update can start the loop again.
 */
#include "engine/tween/tweens.h"
#include "engine/ui/foresight.h"
#include "input/sprite_touch.h"
#include "levels/common/spin_buttons.h"
#include "levels/level4/eating_tables.h"
#include "painting/paint_complete_checker.h"
#include "painting/render_texture_painter.h"

namespace Level4 {

void Eating::Update() {
  // A set is done once all its items are eaten: the choice to eat any of them again follows.
  if (lv3eatIndex == 2) {
    // Moving the count past the value just tested starts the routine once instead of on every
    // frame. The lipstick set steps from 3 to 4 for the same reason, as its count is full at 3.
    lv3eatIndex = 3;
    StartRoutine(RestartAfterChoice(Set::Blush));
  }
  if (lv1eatIndex == 2) {
    lv1eatIndex = 3;
    StartRoutine(RestartAfterChoice(Set::EyeShadow));
  }
  if (lv2eatIndex == 3) {
    lv2eatIndex = 4;
    StartRoutine(RestartAfterChoice(Set::Lipstick));
  }
  // What Before brings back is kept as if shown for as long as it is offered.
  if (view->ui->btnbefore->IsActiveSelf()) ForeseeTable();
  if (view->make->IsActiveSelf()) ForeseeOpenings();
}

Routine Eating::RestartAfterChoice(Set set) {
  // This comes ahead of the 3.2 second wait so that the pictures can be made ready before the
  // buttons spin in.
  ForeseeChoosingAgain(set);
  co_await Seconds(kChoiceDelay);
  MyRestart(set);
}

void Eating::ForeseeChoosingAgain(Set set) {
  for (const char* button : NodesOf(set).buttons) {
    ForeseePictures(view->Get(button));
    ForeseePictures(view->Get(std::string(button) + "_p"));
  }
  ForeseePictures(view->ui->btnbefore);
}

void Eating::ForeseeTable() {
  ForeseePictures(view->make->Find("dresser"));
  for (const Set set : kSets) {
    const SetNodes& nodes = NodesOf(set);
    ForeseePictures(view->Get(nodes.shelf));
    if (view->Get(nodes.main)->IsActiveSelf()) ForeseePictures(view->Get(nodes.main));
  }
}

void Eating::ForeseeOpenings() {
  for (const Set set : kSets) {
    // A shelf that takes no taps cannot open its set now, so nothing is encoded for it.
    if (!view->Get<SpriteTouch>(NodesOf(set).shelf)->IsEnabled()) continue;
    // The cast needs the rows of kOpenings to stand in the order of the Set values.
    for (const Picture& picture : kOpenings[static_cast<int>(set)].pictures)
      view->ForeseeSavePng(picture.part);
  }
}

void Eating::ShowBeforNextBtns() {
  view->ShowNextBtn(Bind([this] { view->Restart(); }));
  view->ShowBeforeBtn(Bind([this] {
    view->ClearNextBtn();
    view->ClearBerforeBtn();
    BeforScenes();
  }));
}

void Eating::MyRestart(Set set) {
  eatlv2box1Index = eatlv2box3Index = eatlv1box2Index = 0;
  ShowBeforNextBtns();
  *NodesOf(set).made = true;
  isrestart = true;
  OpenButtons(set);
}

void Eating::OpenButtons(Set set) {
  view->VoSound("eat_choose");
  SpinButtonsIn(*this, *view, NodesOf(set).buttons, ButtonLock::NotInteractable);
}

void Eating::CloseButtons(Set set) {
  SpinButtonsOut(*this, *view, NodesOf(set).buttons, ButtonLock::NotInteractable, true);
}

void Eating::ResetPicture(const char* picture) {
  view->Get(picture, true)->Get<RenderTexturePainter>()->ResetCanvas();
}

void Eating::Again(Set set, const char* item) {
  view->ClearNextBtn();
  view->ClearBerforeBtn();
  CloseButtons(set);
  const NodeRef node = view->Get(item, true);
  // The item is freed only when its 0.8 second growth ends, so it can't be dragged half grown. The
  // callback keeps the bare pointer, so the name must outlive the tween; the handlers here pass
  // string literals.
  Scale(node, 1, 0.8f).OnComplete(Bind([this, item] { Free(item); }));
}

void Eating::Onlv1platebtn() {
  // EatPalette raises the count before reading it, so starting from 1 makes the next bite n = 2:
  // it passes over EatTop and goes to BiteIntoPalette with k = 0.
  eatlv1box2Index = 1;
  view->Get("lv1eatPic1_1", false);
  ResetPicture("lv1eatPic1");
  Scale(view->Get("lv1eatPic1_1"), 1, 0.5f);
  Again(Set::EyeShadow, "lv1eatbox1");
}

void Eating::Onlv1brushbtn() {
  view->eatPic2->Get<PaintCompleteChecker>()->Reset();
  view->eatPic2->Get<RenderTexturePainter>()->ResetCanvas();
  view->eatPic2->SetActive(true);
  Again(Set::EyeShadow, "lv1eatbox2");
}

void Eating::Onlv1glitterbtn() {
  // EatPalette looks at this flag before the count and clears it as it reads it, so it holds for
  // one bite only.
  isOnDownlv1glitterbtn = true;
  for (const NodeRef& picture : {view->eatPic, view->eatPic3}) {
    picture->Get<PaintCompleteChecker>()->Reset();
    picture->Get<RenderTexturePainter>()->ResetCanvas();
    picture->SetActive(true);
  }
  Scale(view->Get("lv1eatPic1_1"), 1, 0.8f);
  Again(Set::EyeShadow, "lv1eatbox1");
}

void Eating::Onlv2cakebtn() {
  ResetPicture("lv2eatPic2");
  Again(Set::Lipstick, "lv2eatbox2");
}

void Eating::OnLv2lipstickbtn() {
  ResetPicture("lv2eatPic1");
  Again(Set::Lipstick, "lv2eatbox1");
}

void Eating::Onlv2lipglazebtn() {
  ResetPicture("lv2eatPic3");
  Again(Set::Lipstick, "lv2eatbox3");
}

void Eating::Onlv3boxbtn() {
  // As for the eye-shadow plate, 1 counts the top as already eaten.
  eatlv3box1Index = 1;
  view->Get("lv3eatPic1", false);
  ResetPicture("lv3eatPic2");
  Again(Set::Blush, "lv3eatbox1");
}

void Eating::Onlv3glitterbtn() {
  onDownlv3glitterbtn = true;
  Scale(view->Get("lv3eatPic1"), 1, 0.8f);
  ResetPicture("lv3eatPic2");
  ResetPicture("lv3eatPic1");
  Again(Set::Blush, "lv3eatbox1");
}

void Eating::Onlv3brushbtn() {
  ResetPicture("lv3eatPic3");
  Again(Set::Blush, "lv3eatbox2");
}

void Eating::BeforScenes() {
  for (const Set set : {Set::Blush, Set::EyeShadow, Set::Lipstick}) {
    const SetNodes& nodes = NodesOf(set);
    view->SetCollider(nodes.main, false);
    // Only a set that still stands on the table gets its shelf's taps back.
    if (view->Get(nodes.main)->IsActiveSelf()) view->Get<SpriteTouch>(nodes.shelf)->SetEnabled(true);
    view->Get(nodes.eater, false);
  }
  view->dec->SetActive(false);
  view->make->SetActive(true);
  view->Get("lv3_p", false);
  isrestart = false;
  // Update leaves a finished set's count at 3 or 4, from where it could not climb to the tested
  // value again; each set's count therefore returns to 0 here.
  lv3eatIndex = 0;
  onDownlv3glitterbtn = false;
  eatlv3box1Index = 0;
  CloseLv1Btns();
  CloseLv2Btns();
  CloseLv3Btns();
  view->Get("lv1_p", false);
  lv1eatIndex = 0;
  isOnDownlv1glitterbtn = false;
  eatlv1box2Index = 0;
  view->Get("lv2_p", false);
  lv2eatIndex = eatlv2box1Index = eatlv2box3Index = 0;
}

}  // namespace Level4
