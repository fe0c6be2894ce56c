/*
 * Runs the sauce from its hover to its exit: the drag is locked, the squeeze awaited and the tool
 * straightened; then it either stays, with `isSyrupBule`, or jumps away and the pages' Next is
 * offered. The string in `bagui` does three jobs: it finds the tool, names the squeeze's sound
 * and, with "_p" added, names a node shown during the squeeze.
 */
#include "levels/common/sauce_tool.h"

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/wiring.h"
#include "levels/common/decoration_pages.h"
#include "shell/assets/sprite_loader.h"
#include "shell/audio_manager.h"
#include "tools/collision_trigger_tool.h"

Routine SauceTool::OnSauceDecToolUIHover(Ref<CollisionTriggerTool> /*c*/) {
  view->HideMoveHand();
  view->Get<CollisionTriggerTool>(bagui)->SetDragEnable(false);
  const NodeRef tool = view->Get(bagui);
  co_await Squeeze(tool, view->Get("CreamDec"));
  co_await RotateLocal(tool, 0, 0.2f);
  // The squeeze ends on its narrow leg, at 0.6 of the width, so the scale has to be put back here.
  tool->SetLocalScale(1);
  if (isSyrupBule) co_return;
  co_await JumpAway();
  OfferNext(tool);
}

Routine SauceTool::Squeeze(NodeRef tool, NodeRef sauce) {
  KillTweens(sauce);
  sauce->SetLocalScale({0.8f, 0});
  co_await Move(tool, sauce->Position() + Vec3(0.5f, 0.8f, 0), 0.3f);
  view->VoSound("frosting");
  view->VoSound("frosting", 0.4f);
  AudioManager::Instance()->PlaySoundEffect(bagui);
  AudioManager::Instance()->PlaySoundEffect(bagui, 1, 0.8f);
  view->Get(bagui + "_p", true);
  // Three legs of 0.3 seconds take 0.9, while the sauce grows for 1.5 and is not awaited, so it is
  // still growing as the tool straightens.
  const Tween squeeze = ScaleX(tool, 0.6f, 0.3f).Yoyo(3);
  if (!tempUrl.empty()) sauce->Get<Sprite>()->picture = SpriteLoader::LoadSprite(tempUrl);
  ScaleY(sauce, 0.9f, 1.5f);
  co_await squeeze;
  view->Get(bagui + "_p", false);
}

Routine SauceTool::JumpAway() {
  bool gone = false;
  // Turns a callback into something to await: the flag lives in this routine's frame, which stays
  // until the flag is set.
  view->ToolJumpAway(bagui, Bind([&gone] { gone = true; }), 0.2f, 0.4f);
  co_await Until([&gone] { return gone; }, "the sauce to jump away");
}

void SauceTool::OfferNext(NodeRef tool) {
  view->PlayRandomSmallParticle("CreamDec");
  const Ref<DecorationPages> pages = Sibling<DecorationPages>();
  // The child may have turned the last page while the sauce ran: past it there is no page to turn to.
  if (view->bi < DecorationPages::kPages) view->ShowNextBtn(pages->Bind(&DecorationPages::NexBtnFun));
  KillTweens(tool);
  tool->SetLocalScale({0.8f, 0.8f});
  // The count goes up before the test, so from 0 the first call is silent and the second speaks.
  if (++pages->OnClickDecIndex % 2 == 0) view->VoSound(fmt::format("eat{}", Random().Range(1, 6)));
}

COMPONENT(SauceTool, Component) {
  FIELD(bagui, tempUrl, isSyrupBule);
  METHOD(OnSauceDecToolUIHover);
}
