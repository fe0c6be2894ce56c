// Showing and hiding the bars, and turning their pages.

#include "engine/ui/layout.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"
#include "level_framework/base_game_ui_controller.h"
#include "shell/block_layer.h"
#include "tools/tool_sounds.h"

namespace {

constexpr int kX = 0, kY = 1;
constexpr float kBottomSecondBarHidePosX = 800;

/// Where a bar slides to: an anchored position along one axis.
struct Stop {
  int axis;
  float position;
};

// Kills the bar's running tweens first, so that a new slide replaces the old one instead of
// fighting it. A `SlideOut` cut short like this does not reach its `onOut`, so the second bars are
// tidied by hand when they are shown again on their way out.
Tween Slide(NodeRef bar, Stop to, float seconds, float delay) {
  KillTweens(bar);
  return (to.axis == kX ? MoveAnchoredX : MoveAnchoredY)(bar, to.position, seconds).Delay(delay);
}

/// Gives no tween for a missing bar.
Tween SlideIn(NodeRef bar, Stop to, float delay) {
  if (!bar) return {};
  bar->SetActive(true);
  PlayEffect("UI/RopeSwing", delay);
  return Slide(bar, to, 0.4f, delay);
}

/// Deactivates the bar once it is out, after `onOut`.
Tween SlideOut(NodeRef bar, Stop to, float delay, Action onOut = {}) {
  if (!bar) return {};
  PlayEffect("UI/tray_out", delay);
  return Slide(bar, to, 0.4f, delay).OnComplete(Unowned([=] {
    onOut();
    bar->SetActive(false);
  }));
}

/// Blocks input until the slide has ended or another has taken its place.
void BlockDuring(Tween slide) {
  // A missing bar gives an empty tween; blocking for it would leave nothing to lift the block.
  if (!slide) return;
  BlockLayer::Show();
  // Waiting for completion alone would leave the block up when another slide replaces this one.
  slide.OnKill(Unowned([] { BlockLayer::Remove(); }));
}

bool HasPage(NodeRef content) { return content && content->ChildCount() > 0; }

void StorePages(NodeRef content, NodeRef store) {
  if (!content) return;
  for (NodeRef page : content->Children()) {
    page->SetParent(store);
    // Parked far away as well as inactive; `ShowPage` undoes both.
    RectOf(page)->SetAnchoredPosition({2000, 2000});
    page->SetActive(false);
  }
}

/// Fits the content to the page along the axis, and slides the page in from half its length away.
void ShowPage(NodeRef page, NodeRef content, int axis, float seconds, float delay) {
  page->SetParent(content, false);
  page->SetLocalScale(1);
  page->SetActive(true);
  // Only the side along the axis changes. A bottom page 1200 wide makes the content 1200 wide and
  // starts at x -600; a left page 900 high starts at y 450. Both end at 0.
  Vec2 size = RectOf(content)->Size(), start(0);
  size[axis] = RectOf(page)->Size()[axis];
  start[axis] = size[axis] * (axis == kX ? -0.5f : 0.5f);
  RectOf(content)->SetSize(size);
  RectOf(content)->SetAnchoredPosition({0, 0});
  RectOf(page)->SetAnchoredPosition(start);
  Slide(page, {axis, 0}, seconds, delay).Ease(Ease::InOutSine);
}

/// Leaves a second bar as it must be found next time: no icon chosen, no close button.
void Tidy(NodeRef bar) {
  for (Ref<ToggleGroup> group : bar->GetAllInChildren<ToggleGroup>()) group->SwitchAllOff();
  if (const NodeRef close = bar->Find("CloseBtn")) close->SetActive(false);
}

// Rejects a negative index and one equal to the count, so that a wrong number from a level gives a
// clear error instead of a read past the list.
template <class Group>
NodeRef GroupAt(const std::vector<Ref<Group>>& groups, int index) {
  if (index < 0 || index >= std::ssize(groups)) throw GameError("No icon group " + std::to_string(index));
  return groups[index]->GetNode();
}

}  // namespace

void BaseGameUIController::ShowFirstBar(Action callBack) {
  SlideIn(firstBar, {kX, firstBarStayPosX}, 0.9f).OnComplete(callBack);
}

void BaseGameUIController::ShowBottomFirstBar(Action callBack) {
  SlideIn(bottomFirstBar, {kY, firstBottomBarStayPosY}, 0.9f).OnComplete(callBack);
}

void BaseGameUIController::HideFirstBar() { SlideOut(firstBar, {kX, barHidePosX}, 0); }

void BaseGameUIController::HideBottomFirstBar() { SlideOut(bottomFirstBar, {kY, firstBottomBarHidePosY}, 0); }

// A name that matches no group shows nothing, whereas a bad index throws.
void BaseGameUIController::ShowSecondBar(std::string_view barName) {
  for (Ref<ColumnLayout> group : SecondIcons) {
    if (group->GetNode()->name == barName) ShowSecondBar(group->GetNode());
  }
}

void BaseGameUIController::ShowBottomSecondBar(std::string_view barName) {
  for (Ref<RowLayout> group : BottomSecondIcons) {
    if (group->GetNode()->name == barName) ShowBottomSecondBar(group->GetNode());
  }
}

void BaseGameUIController::ShowSecondBar(int index) { ShowSecondBar(GroupAt(SecondIcons, index)); }

void BaseGameUIController::ShowBottomSecondBar(int index) {
  ShowBottomSecondBar(GroupAt(BottomSecondIcons, index));
}

void BaseGameUIController::ShowSecondBar(NodeRef bar) {
  if (!m_SecondContent) return;
  // The slide in will kill the exit still running, and with it the tidying due at its end, so that
  // is done now.
  if (!secondBarExit_.IsOver()) Tidy(secondBar);
  ClearSecondBarContent();
  // The first bar leaves between 0.4 and 0.8 seconds, and the second starts in as it goes. The
  // page starts at 0.8 too but takes 0.65 seconds against the bar's 0.4, so it settles last, at
  // 1.45, after the block has gone.
  SlideOut(firstBar, {kX, barHidePosX}, 0.4f).Ease(Ease::InBack);
  BlockDuring(SlideIn(secondBar, {kX, secondBarStayPosX}, 0.8f));
  ShowPage(bar, m_SecondContent, kY, 0.65f, 0.8f);
}

void BaseGameUIController::ShowBottomSecondBar(NodeRef bar) {
  if (!m_BottomSecondContent) return;
  const bool isLeaving = !bottomSecondBarExit_.IsOver();
  // A bar on its way out is still active, so being active is not enough to count as up.
  const bool isUp = bottomSecondBar->IsActiveSelf() && !isLeaving;
  if (isLeaving) Tidy(bottomSecondBar);
  ClearBottomSecondBarContent();
  if (!isUp) {
    bottomSecondBar->SetActive(true);
    PlayEffect("UI/RopeSwing", 1);
    BlockDuring(Slide(bottomSecondBar, {kX, 0}, 0.3f, 0.5f));
  }
  // With the bar already up, the new page slides in at once and input stays open. Otherwise it
  // waits until 0.8 seconds, when the bar's own slide, 0.3 after a delay of 0.5, has ended.
  ShowPage(bar, m_BottomSecondContent, kX, 0.75f, isUp ? 0 : 0.8f);
}

void BaseGameUIController::ClearSecondBarContent() { StorePages(m_SecondContent, secondIconParent); }

void BaseGameUIController::ClearBottomSecondBarContent() {
  StorePages(m_BottomSecondContent, secondIconParentBottom);
}

void BaseGameUIController::HideSecondBar(bool showFirstBar) {
  // Without a page there is no group to confirm, and `Child(0)` below would have nothing to give.
  if (!HasPage(m_SecondContent)) return;
  // Kept so that `ShowSecondBar` can tell whether the bar is still leaving. The page itself stays
  // in the content until another one is shown.
  secondBarExit_ = SlideOut(secondBar, {kX, barHidePosX}, 0.4f, Bind([this] { Tidy(secondBar); }));
  if (showFirstBar) BlockDuring(SlideIn(firstBar, {kX, firstBarStayPosX}, 0.9f));
  // Sent as the slide starts, not when it ends. A page "ColorIcons" sends "OnColorConfirmed".
  SendConfirmed(LeftGroupName(m_SecondContent->Child(0)));
}

void BaseGameUIController::HideBottomSecondBar(bool showFirstBar) {
  if (!HasPage(m_BottomSecondContent)) return;
  bottomSecondBarExit_ = SlideOut(bottomSecondBar, {kX, kBottomSecondBarHidePosX}, 0.4f,
                                  Bind([this] { Tidy(bottomSecondBar); }));
  if (showFirstBar) BlockDuring(SlideIn(bottomFirstBar, {kY, firstBottomBarStayPosY}, 0.9f));
  // Bottom groups keep their whole name here: "ColorIcons" sends "OnColorIconsConfirmed".
  SendConfirmed(m_BottomSecondContent->Child(0)->name);
}

void BaseGameUIController::SendConfirmed(const std::string& groupName) {
  const std::string message = "On" + groupName + "Confirmed";
  for (NodeRef receiver : Receivers()) receiver->Send(message);
}
