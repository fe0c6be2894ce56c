/*
 * Carries out the small acts that the tool steps share, from hiding hints to sending a tool home.
 * What outlasts a call is kept as listeners on the tool or its drag component, and as a flag in
 * the `HandleTarget` record on the tool's node.
 */
#include "tools/logic/tool_work.h"

#include "engine/render/particles.h"
#include "input/ugui_drag.h"
#include "shell/game_page_manager.h"
#include "tools/handle_target.h"
#include "tools/optional_nodes.h"
#include "tools/progress_reports.h"

namespace ToolWork {

void HideHints(NodeRef target) {
  for (const char* name : {"Arrow", "UIArrow"}) SetActiveIfSet(target->Find(name), false);
}

void Flourish(Vec3 position, bool newParticle) {
  const Ref<GamePageManager> page = GamePageManager::gamePageInstance;
  if (newParticle) {
    page->PlayQuanpingsmallParticleAt(position, true);
  } else {
    page->quanpingsmallParticle->GetNode()->SetPosition(position);
    page->quanpingsmallParticle->Play();
  }
  CommonToolLogicManager::PlayRandomMagicSoundEffect();
  page->PlayRandomSound();
}

void SendBackLasting(ToolRef tool, Action onHome) {
  tool->Drager()->OnTweenOverAction.Add(tool->Bind(onHome));
  tool->Drager()->BackPosition();
}

void SendBackOnce(ToolRef tool, Action onHome) {
  tool->Drager()->OnTweenOverActionOnce.Add(tool->Bind(onHome));
  tool->Drager()->BackPosition();
}

Action SilenceThen(ToolRef tool, Action then) {
  return tool->Bind([=] {
    tool->StopSounds();
    then();
  });
}

void HideBarAtDragEnd(ToolRef tool) {
  // The exchange sets the flag and returns its old value, so repeated steps add the listener once
  // for as long as the record lives.
  if (std::exchange(tool->GetNode()->GetOrAdd<HandleTarget>()->userBool, true)) return;
  tool->onToolEnd.Add(Unowned(&HideProgress));
}

}  // namespace ToolWork
