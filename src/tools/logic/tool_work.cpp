#include "tools/logic/tool_work.h"

#include "engine/render/particles.h"
#include "engine/scene/event_bus.h"
#include "input/ugui_drag.h"
#include "shell/game_page_manager.h"
#include "shell/widgets/progress_indicator.h"
#include "tools/handle_target.h"
#include "tools/optional_nodes.h"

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

void ShowBar(NodeRef key) { EventBus::Dispatch(ProgressIndicator::EVENT_SHOW_PROGRESS, key->name); }

void SetBar(NodeRef key, float progress) {
  EventBus::Dispatch(ProgressIndicator::EVENT_SET_PROGRESS, key->name, progress);
}

void Report(NodeRef key, float progress) {
  ShowBar(key);
  SetBar(key, progress);
}

void HideBar() { EventBus::Dispatch(ProgressIndicator::EVENT_HIDE_PROGRESS); }

void ClearBar(NodeRef key) { EventBus::Dispatch(ProgressIndicator::EVENT_CLEAR_PROGRESS, key->name); }

void HideBarAtDragEnd(ToolRef tool) {
  if (std::exchange(tool->GetNode()->GetOrAdd<HandleTarget>()->userBool, true)) return;
  tool->onToolEnd.Add(Unowned(&HideBar));
}

}  // namespace ToolWork
