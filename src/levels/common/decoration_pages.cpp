#include "levels/common/decoration_pages.h"

#include "engine/scene/wiring.h"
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

}  // namespace

void DecorationPages::Open(const std::string& treat) {
  view->make->SetActive(false);
  view->dec->SetActive(true);
  if (options_.barOpensWithSlide) ShowPage();
  view->ObsDomoveInAndWait(treat, Bind([this] {
                             view->bi = 0;
                             IntroducePage();
                           }));
}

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
  KillTweens(view->iconD);
  view->iconD->SetLocalPosition({-12, 0, 0});
}

void DecorationPages::NexBtnFun() {
  TurnBy(1);
  Log(fmt::format("{}   =======bi", view->bi));
  view->bi == kPages ? Leave() : IntroducePage();
}

void DecorationPages::BefBtnFun() {
  const int count = OnClickDecIndex;
  TurnBy(-1);
  if (options_.beforeKeepsCount) OnClickDecIndex = count;
  ShowPage();
}

void DecorationPages::PlayZhuangshi() {
  if (++OnClickDecIndex % 2 != 0) return;
  view->EdibleSound(fmt::format("award{}", OnClickDecIndex / 2 % kPraises + 1), options_.praiseDelay);
}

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

void DecorationPages::Leave() {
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
