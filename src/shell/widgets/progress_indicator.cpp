/*
 * Drives one progress bar that several tasks share, each known by a key and steered through
 * events. showProgress opens the bar for a key, setProgress sets how far it has still to climb,
 * and Update adds a small step per frame. A full bar moves its key to the completed ones, shrinks
 * away and is then emptied. An empty current key means that Update has nothing to do, which is how
 * hiding and timed animation keep it from interfering.
 */
#include "shell/widgets/progress_indicator.h"

#include "engine/scene/event_bus.h"
#include "engine/scene/wiring.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "shell/widgets/bar_motions.h"

COMPONENT(ProgressIndicator, Component) {
  FIELD(background, progress, mark, text);
  METHOD(showProgress, clearProgressData);
  // Lambdas pick the forms without arguments: resetProgress is overloaded, and a method pointer
  // would lose the default callback of hideProgress.
  wiring.Method("hideProgress", [](ProgressIndicator& bar) { bar.hideProgress(); });
  wiring.Method("resetProgress", [](ProgressIndicator& bar) { bar.resetProgress(); });
}

namespace {

constexpr float kClimbPerFrame = 0.01f;

// Forgives the rounding of summed steps, which could otherwise leave the bar one step short for good.
bool HoldsAStep(float share) { return share >= kClimbPerFrame - 1e-4f; }

}  // namespace

void ProgressIndicator::OnEnable() {
  EventBus::Add<std::string>(EVENT_SHOW_PROGRESS, Bind(&ProgressIndicator::showProgress));
  EventBus::Add<>(EVENT_HIDE_PROGRESS, Bind([this] { hideProgress(); }));
  EventBus::Add<std::string, float>(EVENT_SET_PROGRESS, Bind(&ProgressIndicator::setProgress));
  EventBus::Add<std::string>(EVENT_RESET_PROGRESS, Bind([this](std::string key) { resetProgress(key); }));
  EventBus::Add<std::string>(EVENT_CLEAR_PROGRESS, Bind(&ProgressIndicator::clearProgressData));
  EventBus::Add<float, float, float>(EVENT_ANIMATION_PROGRESS, Bind(&ProgressIndicator::progressFromTo));
}

// Each removal repeats the event and argument types of its counterpart in OnEnable, so a new
// subscription needs a line in both.
void ProgressIndicator::OnDisable() {
  EventBus::Remove<std::string>(EVENT_SHOW_PROGRESS, this);
  EventBus::Remove<>(EVENT_HIDE_PROGRESS, this);
  EventBus::Remove<std::string, float>(EVENT_SET_PROGRESS, this);
  EventBus::Remove<std::string>(EVENT_RESET_PROGRESS, this);
  EventBus::Remove<std::string>(EVENT_CLEAR_PROGRESS, this);
  EventBus::Remove<float, float, float>(EVENT_ANIMATION_PROGRESS, this);
}

void ProgressIndicator::OnStart() {
  ShowMark(false);
  // The mark's place at zero fill has to be recorded before ShowFill first moves it, as later
  // places are offsets from it.
  if (mark) markStartPos = RectOf(mark)->AnchoredPosition();
  barWidth = progress->NativeSize().x;
}

void ProgressIndicator::Update() {
  if (m_currentProgressKey.empty()) return;
  // Only whole steps are taken: a climb of 0.205 takes twenty of them, and the last 0.005 is not
  // shown.
  if (HoldsAStep(m_tempAddPercent)) {
    m_tempAddPercent -= kClimbPerFrame;
    ShowFill(progress->FillAmount() + kClimbPerFrame);
  }
  // The bar counts as full once less than a step is missing, so summed rounding cannot keep it
  // from finishing.
  if (HoldsAStep(1 - progress->FillAmount())) return;
  removeProgressKey(m_currentProgressKey);
  HideAndReset();
}

void ProgressIndicator::showProgress(std::string key) {
  if (completedProgressDic.contains(key)) return;
  addProgressKey(key);
  if (key == m_currentProgressKey) return;
  // The stored value is the target of the last climb, not the fill reached: a bar left at 0.3 on
  // its way to 0.5 opens again at 0.5.
  swithProgress(key, GetProgress(key));
  PopBarIn(background->GetNode()).OnComplete(Bind([this] { ShowMark(true); }));
}

void ProgressIndicator::setProgress(std::string key, float percent) {
  if (!progressDic.contains(key)) return addProgressKey(key);
  if (key != m_currentProgressKey) return swithProgress(key, percent);
  // The bar of the current key does not run backwards; a value at or below the visible fill is
  // ignored.
  if (percent <= progress->FillAmount()) return;
  // Measured from the visible fill, so a new target replaces what was left of the old one. From
  // 0.3 to 0.5 leaves 0.2, or twenty frames.
  m_tempAddPercent = percent - progress->FillAmount();
  progressDic[key] = percent;
}

// The key is cleared first so that Update stops climbing while the panel shrinks. The callback
// runs once the panel is inactive.
void ProgressIndicator::hideProgress(Action callback) {
  m_currentProgressKey.clear();
  PopBarOut(background->GetNode(), Bind([this, callback] {
              ShowMark(false);
              callback();
            }));
}

void ProgressIndicator::progressFromTo(float from, float to, float dt) {
  // Without a current key, Update leaves the fill to the tween and does not finish the bar on its
  // own.
  m_currentProgressKey.clear();
  progress->SetFillAmount(from);
  FillTo(progress, to, dt)
      .Ease(Ease::Linear)
      .OnUpdate(Bind([this] { ShowPercentage(*text, *progress); }))
      .OnComplete(Bind(&ProgressIndicator::HideAndReset));
}

void ProgressIndicator::resetProgress() { swithProgress("", 0); }

void ProgressIndicator::resetProgress(std::string key) {
  removeProgressKey(key);
  resetProgress();
}

// Erasing the key from both collections lets showProgress accept it again, starting from 0.
void ProgressIndicator::clearProgressData(std::string key) {
  m_tempAddPercent = 0;
  m_currentProgressKey.clear();
  progressDic.erase(key);
  completedProgressDic.erase(key);
}

float ProgressIndicator::GetProgress(const std::string& key) const {
  return progressDic.contains(key) ? progressDic.at(key) : 0;
}

void ProgressIndicator::addProgressKey(const std::string& key) {
  if (!key.empty()) progressDic.emplace(key, 0);
}

// Takes the key by value because Update passes `m_currentProgressKey` itself, which is cleared
// before the key is used. A completed key is turned away by showProgress until clearProgressData
// forgets it.
void ProgressIndicator::removeProgressKey(std::string key) {
  if (key.empty()) return Log("this was something wrong with the key: " + key);
  m_currentProgressKey.clear();
  if (completedProgressDic.insert(key).second) progressDic.erase(key);
}

void ProgressIndicator::swithProgress(const std::string& key, float percent) {
  m_currentProgressKey = key;
  // Drops the climb left over from the previous key, which Update would otherwise add to this one.
  m_tempAddPercent = 0;
  ShowFill(percent);
}

void ProgressIndicator::ShowFill(float fill) {
  progress->SetFillAmount(fill);
  ShowPercentage(*text, *progress);
  // With a bar 400 wide, a fill of 0.25 puts the mark 100 to the right of its start.
  if (mark) RectOf(mark)->SetAnchoredPosition(markStartPos + Vec2(barWidth * progress->FillAmount(), 0));
}

void ProgressIndicator::ShowMark(bool shown) {
  if (mark) mark->SetActive(shown);
}

// The reset waits for the panel to disappear, so the bar shrinks with its last fill instead of
// dropping to 0 in view.
void ProgressIndicator::HideAndReset() {
  hideProgress(Bind([this] { resetProgress(); }));
}
