/*
 * Tells a story line by line from a table read at the start. StartDialogue takes the next line off
 * the queue, lets the characters act it, and either narrates or mimes it. The line then waits for
 * Next, which leads to Skip, or for a tap on a node, which leads to OnInteraction; both stop the
 * running routines and start the next line. When no lines are left, OnStoryFinish clears up and
 * tells the listeners. `_datas` and `_direction` run in parallel and have to be filled and emptied
 * together.
 */
#include "shell/story/level_story_base.h"

#include "engine/rig/rig.h"
#include "engine/scene/event_bus.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/ui/image.h"
#include "input/sprite_touch.h"
#include "level_framework/base_game_ui_controller.h"
#include "shell/assets/sprite_loader.h"
#include "shell/audio_manager.h"
#include "shell/current_level.h"
#include "shell/story/audio_helper.h"
#include "shell/story/bottom_text.h"
#include "shell/utilities/game_utils.h"

COMPONENT(LevelStoryBase, Component) {
  FIELD(bottomText, dialogueCsv, OnStoryEnd, OnPlayAnimationCallBack);
  METHOD(StartStory, StartDialogue, Skip, SkipAll);
}

namespace {

LevelStoryBase::DD SideNamed(const std::string& name) {
  using enum LevelStoryBase::DD;
  if (name == "Left") return LEFT;
  if (name == "Right") return RIGHT;
  // An unknown name is only logged and then counts as no side.
  if (name != "None" && !name.empty()) LogError("无效的方向名字! " + name);  // "Not a side's name!"
  return NONE;
}

void HideHand() {
  if (const auto ui = CurrentLevelUi()) ui->HideHandClickTip();
}

}  // namespace

void LevelStoryBase::OnCreate() { _armatures = GetNode()->GetAllInChildren<Rig>(); }

void LevelStoryBase::OnStart() {
  ReadData();
  bottomText->OnNextClick.Add(Bind(&LevelStoryBase::Skip));
}

void LevelStoryBase::ReadData() {
  const auto lines = SoundTimeLinePlayer::Instance()->ReadVoiceData(dialogueCsv.text);
  _datas.assign(lines.begin(), lines.end());
  _direction.clear();
  for (const TimeLineData& line : lines) {
    // Each role's picture is loaded once, however many lines the role has.
    if (!line.role.empty() && !headIconSprites.contains(line.role)) {
      headIconSprites[line.role] = SpriteLoader::LoadSprite(line.role);
    }
    _direction.push_back(SideNamed(line.direction));
    if (!line.interaction.empty()) PrepareInteraction(line.interaction);
  }
  Log("Data Readed!");
}

void LevelStoryBase::PrepareInteraction(const std::string& name) {
  const NodeRef node = FindNode(name);
  if (!node) return AddStandBy(name);
  _interactionGo.emplace(name, node);
  node->SetActive(false);
  if (const auto touch = node->Get<SpriteTouch>()) {
    touch->onClick.Add(Bind([this, touch] { OnInteraction(touch); }));
  }
}

void LevelStoryBase::AddStandBy(const std::string& name) {
  LogError("缺少交互对象: " + name);                    // "The node to tap is missing"
  LogError("已经创建好，编辑器状态下复制保存即可！ ");  // "One has been made: copy it into the scene"
  const NodeRef standBy = Node::Create(name, GetNode());
  standBy->Add<CircleCollider>()->isTrigger = true;
  standBy->Add<SpriteTouch>()->layerMask = LayerMask::Of({"Default"});
}

Routine LevelStoryBase::StartDialogue() {
  if (_datas.empty()) co_return SkipAll();
  co_await Seconds(0.1f);
  // Another call may have taken the last line during the wait.
  if (_datas.empty()) co_return;
  // Copied, because the entry is popped while the line is still needed.
  const TimeLineData line = _datas.front();
  // A line without a side counts as right.
  const bool onRight = _direction.front() != DD::LEFT;
  _datas.pop_front();
  _direction.pop_front();

  CheckRoleAnimation(line);
  for (const auto& effect : line.soundEffects) {
    AudioHelper::Instance()->PlaySoundEffect(effect.path, 1, effect.delay);
  }
  co_await (line.filePath.empty() || line.text.empty() ? Mime(line) : Narrate(line, onRight));
}

Routine LevelStoryBase::Narrate(TimeLineData line, bool onRight) {
  if (line.delay > 0) co_await Seconds(line.delay);
  // Settled before the voice starts. A tap erases the node from `_interactionGo` before it ends
  // the narration, so asking again in the callback would wrongly offer Next.
  const bool waitsForTap = WaitsForTap(line);
  const Action onSpoken = Bind([=, this] { waitsForTap ? bottomText->HideText() : bottomText->ShowNext(); });
  const float length =
      AudioHelper::Instance()->PlaySoundEffectWithText(line.filePath, line.text, onRight, onSpoken);
  co_await Seconds(length + 0.5f);
  // A missing clip shows no subtitle.
  if (length == 0 && !waitsForTap) bottomText->ShowNextWithoutText();
}

Routine LevelStoryBase::Mime(TimeLineData line) {
  if (!line.filePath.empty()) AudioHelper::Instance()->PlaySoundEffect(line.filePath, 1, line.delay);
  co_await Seconds(0.5f);
  if (!WaitsForTap(line)) bottomText->ShowNextWithoutText();
}

// A line waits for a tap only if its node can be tapped and some character has its clip. The end
// of that clip is what shows the node, so without the clip the child would have nothing to tap and
// no Next either.
bool LevelStoryBase::WaitsForTap(const TimeLineData& line) const {
  const auto entry = _interactionGo.find(line.interaction);
  const bool canBeTapped =
      entry != _interactionGo.end() && entry->second && entry->second->Get<SpriteTouch>();
  return canBeTapped &&
         std::ranges::any_of(_armatures, [&](Ref<Rig> rig) { return rig && rig->FindClip(line.animation); });
}

void LevelStoryBase::CheckRoleAnimation(const TimeLineData& data) {
  for (const Ref<Rig> character : _armatures) {
    if (!character || character->clips.empty()) continue;
    const NodeRef node = character->GetNode();
    // Does nothing if the name is already there, so the first scale is kept and the 0 set below
    // for hidden characters never replaces it.
    _armaturesScale.emplace(node->name, node->LocalScale());
    if (character->FindClip(data.animation)) {
      Perform(character, data);
    } else {
      node->SetLocalScale(0);
    }
  }
  if (!data.role.empty() && bottomText->headIcon)
    bottomText->headIcon->SetPicture(headIconSprites[data.role]);
}

void LevelStoryBase::Perform(Ref<Rig> character, const TimeLineData& line) {
  const NodeRef node = character->GetNode();
  node->SetActive(true);
  node->SetLocalScale(_armaturesScale[node->name]);
  OnPlayAnimationCallBack(node, line.animation);
  character->speed = 1;
  character->Play(line.animation, {.fade = 0});
  // Runs as a routine of this component, so StopAllRoutines cancels it and a skipped line can't
  // play its end animation over the next one.
  StartRoutine(
      DelayCall(character->CurrentClip()->length, Bind([=, this] { OnAnimationEnd(character, line); })));
}

void LevelStoryBase::OnAnimationEnd(Ref<Rig> character, const TimeLineData& line) {
  // An unknown clip must not cost the child the node to tap.
  if (!line.endAnimation.empty()) Guarded([&] { character->Play(line.endAnimation); });
  if (!WaitsForTap(line)) return;
  const NodeRef target = _interactionGo[line.interaction];
  // Several characters may share the clip, and each one's end comes here; the first has already
  // shown the node and the hint.
  if (target->IsActiveSelf()) return;
  target->SetActive(true);
  if (const auto ui = CurrentLevelUi()) ui->ShowHandClickTip(target->Position());
}

void LevelStoryBase::OnInteraction(Ref<SpriteTouch> touch) {
  AudioManager::Instance()->PlaySoundEffect("UI/button");
  touch->onClick.RemoveAllListeners();
  touch->GetNode()->SetActive(false);
  // A later line that names the same node no longer finds it, and offers Next instead.
  std::erase_if(_interactionGo, [&](const auto& entry) { return entry.second == touch->GetNode(); });
  HideHand();
  // Left to run, this line's narration would hide the next line's box as it ended.
  StopAllRoutines();
  // The narration's countdown runs on the AudioManager, out of reach of StopAllRoutines, so this
  // event has to end it before the next line starts.
  EventBus::Dispatch(BottomText::EVENT_SKIP_TEXT);
  StartRoutine(StartDialogue());
}

// Sends no skip event of its own, because NextClick has sent it before it tells its listeners.
void LevelStoryBase::Skip() {
  StopAllRoutines();
  if (_datas.empty()) return OnStoryFinish();
  StartRoutine(StartDialogue());
}

void LevelStoryBase::SkipAll() {
  StopAllRoutines();
  bottomText->HideText();
  EventBus::Dispatch(BottomText::EVENT_SKIP_TEXT);
  // Has to follow the event: ending a narration may bring Next up, and OnStoryFinish hides it
  // again.
  OnStoryFinish();
}

void LevelStoryBase::OnStoryFinish() {
  HideHand();
  // Removes only this story's listeners, so a later click on Next can't finish it twice while
  // others still hear it.
  bottomText->OnNextClick.RemoveOwnedBy(this);
  bottomText->HideNext();
  if (const NodeRef skipButton = FindNode("SkipBtn")) skipButton->SetActive(false);
  // Comes last, so the listeners find the hint, Next and the skip button already hidden.
  OnStoryEnd();
}

Routine LevelStoryBase::DelayCall(float delay, Action callBack) {
  return GameUtils::Util::DelayCall(delay, callBack);
}
