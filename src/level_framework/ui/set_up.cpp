// What the level UI finds at creation, and how its tools and icons reach the level's controller.

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/ui/layout.h"
#include "input/ugui_drag.h"
#include "level_framework/base_game_ui_controller.h"
#include "level_framework/base_game_view_controller.h"
#include "popups/scrolling/second_scroll_view.h"
#include "shell/current_level.h"
#include "shell/game_page_manager.h"
#include "tools/collision_trigger_tool.h"
#include "tools/optional_nodes.h"
#include "tools/tool_icon_button.h"

COMPONENT(BaseGameUIController, Component) {
  FIELD(firstBarStayPosX, secondBarStayPosX, barHidePosX, firstBottomBarStayPosY, firstBottomBarHidePosY);
  FIELD(SecondIcons, BottomSecondIcons, secondIconMessageReciever, hideSecondBarAutoShowFirstBar);
  METHOD(ShowShareBtn, HideHandTip, HideHandClickTip);
  METHOD(HideFirstBar, HideBottomFirstBar, HideSecondBar, HideBottomSecondBar);
}

namespace {

/// Tools on a first bar are named like "KnifeTool", and left groups like "ColorIcons".
constexpr size_t kToolSuffixLength = 4;
constexpr size_t kLeftGroupSuffixLength = 5;

// Cuts by length without looking at the letters, so names must keep to the pattern: "KnifeTool"
// less 4 gives "Knife". A name shorter than the suffix gives an empty string, as the `min` keeps
// the subtraction from wrapping round.
std::string WithoutSuffix(const std::string& name, size_t length) {
  return name.substr(0, name.size() - std::min(length, name.size()));
}

// A missing node is logged and returned as null, and the set-up goes on.
NodeRef FindRequired(const std::string& name) {
  const NodeRef node = FindNode(name);
  if (!node) LogError("The level UI needs a \"" + name + "\"");
  return node;
}

// Shrunk to 0 so that `GrowIn` has a size to grow from. A missing button is not logged, as a level
// may do without it.
NodeRef FindAndShrink(std::string_view name) {
  const NodeRef button = FindNode(name);
  if (button) button->SetLocalScale(0);
  return button;
}

NodeRef ContentOf(NodeRef bar) { return bar ? bar->Find("ScrollBar/Viewport/Content") : nullptr; }

template <class Group>
void CollectGroups(NodeRef store, std::vector<Ref<Group>>& groups) {
  if (!store) return;
  for (Ref<Group> group : store->GetAllInChildren<Group>()) groups.push_back(group);
}

// The level is looked up at each hover, not when the tool is wired, and gets the tool along with
// the message.
void ForwardHover(Ref<CollisionTriggerTool> tool, std::string message) {
  tool->onHoverCollisionsEvt.Add(tool->Bind([=] { CurrentLevel()->GetNode()->SendRequired(message, tool); }));
}

}  // namespace

// The hands and bars must be found here, because `OnStart` hands `handTip` to the loose tools and
// wires the tools on the first bars.
void BaseGameUIController::OnCreate() {
  FindButtons();
  handTip = GetNode()->Find("HandUITip");
  handClickTip = GetNode()->Find("HandClickTip");
  SetupLeftBar();
  SetupBottomBar();
}

void BaseGameUIController::OnStart() {
  if (firstBar) SetUpAllCollisionTriggerTools(firstBar);
  if (bottomFirstBar) SetUpAllCollisionTriggerTools(bottomFirstBar);
  if (const NodeRef loose = GetNode()->Find("Tools")) SetupLooseTools(loose);
}

void BaseGameUIController::FindButtons() {
  btnHome = FindRequired("HomeBtn");
  btnStore = FindRequired("StoreBtn");
  btnMoregame = FindRequired("MoreBtnInGame");
  btnShare = FindAndShrink("ShareBtn");
  btnNext = FindAndShrink("NextBtn");
  btnbefore = FindAndShrink("BeforeBtn");
  // `ShowStepButton` ignores a button that is active, so both must start inactive.
  SetActiveIfSet(btnNext, false);
  SetActiveIfSet(btnbefore, false);
}

void BaseGameUIController::SetupLeftBar() {
  firstBar = GetNode()->Find("Left_Anchor/FirstBar");
  secondBar = GetNode()->Find("Left_Anchor/SecondBar");
  m_SecondContent = ContentOf(secondBar);
  secondIconParent = GetNode()->Find("Left_Anchor/SecondIcons");
  CollectGroups(secondIconParent, SecondIcons);
  for (Ref<ColumnLayout> group : SecondIcons) SetupSecondIcon(group);
}

void BaseGameUIController::SetupBottomBar() {
  bottomFirstBar = GetNode()->Find("Bottom_Anchor/FirstBar");
  bottomSecondBar = GetNode()->Find("Bottom_Anchor/SecondBar");
  // `ShowBottomSecondBar` takes an active bar for one already up and would leave out its slide, so
  // it must start inactive.
  SetActiveIfSet(bottomSecondBar, false);
  m_BottomSecondContent = ContentOf(bottomSecondBar);
  secondIconParentBottom = GetNode()->Find("Bottom_Anchor/SecondIcons");
  CollectGroups(secondIconParentBottom, BottomSecondIcons);
  for (Ref<RowLayout> group : BottomSecondIcons) SetupBottomSecondIcon(group);
}

// Loose tools send their whole name and no number: a tool "Soap" sends "OnSoapHover".
void BaseGameUIController::SetupLooseTools(NodeRef parent) {
  for (Ref<CollisionTriggerTool> tool : parent->GetAllInChildren<CollisionTriggerTool>(true)) {
    tool->Sibling<UGUIDrag>()->dragingParentNode = parent;
    tool->dragHideTip = handTip;
    ForwardHover(tool, "On" + tool->GetNode()->name + "Hover");
  }
}

void BaseGameUIController::SetUpAllCollisionTriggerTools(NodeRef p) {
  tools = p->GetAllInChildren<BaseTool>(true);
  // Counts the active tools only, starting afresh for each bar. With "KnifeTool" active,
  // "SpoonTool" inactive and "ForkTool" active, the messages are "OnTool1KnifeHover",
  // "OnTool1SpoonHover" and "OnTool2ForkHover". Activating or reordering tools therefore changes
  // the handler names a level needs.
  int number = 0;
  for (Ref<BaseTool> tool : tools) {
    const std::string& name = tool->GetNode()->name;
    // `emplace` keeps the first tool of a name. The second is logged and missing from the
    // dictionary, but its hover is still wired below.
    if (!CurrentLevel()->allToolsDic.emplace(name, tool).second)
      LogError("Two tools are named \"" + name + "\"");
    if (tool->GetNode()->IsActiveSelf()) ++number;
    if (const auto trigger = tool.As<CollisionTriggerTool>()) {
      ForwardHover(trigger, fmt::format("OnTool{}{}Hover", number, WithoutSuffix(name, kToolSuffixLength)));
    }
  }
}

void BaseGameUIController::SetupSecondIcon(Ref<ColumnLayout> vg) {
  const NodeRef group = vg->GetNode();
  group->SetActive(false);
  // Left groups drop their suffix, so an icon in "ColorIcons" sends "OnChangeColor".
  WireIcons(group, "OnChange" + LeftGroupName(group), Bind([this] {
              if (const auto panel = secondBar->Get<SecondScrollView>()) panel->CloseBtnAnimation();
            }));
}

void BaseGameUIController::SetupBottomSecondIcon(Ref<RowLayout> hg) {
  const NodeRef group = hg->GetNode();
  // Bottom groups send the whole name: "ColorIcons" gives "OnChangeColorIcons".
  WireIcons(group, "OnChange" + group->name,
            Bind([] { GamePageManager::gamePageInstance->PlayRandomSound(); }));
}

// For groups that were not in the scene at creation. A column goes to the left bar and a row to
// the bottom one; it joins the end of that list, so existing indices stay valid. A node with
// neither layout is left alone.
void BaseGameUIController::AddSecondIcons(NodeRef icons) {
  if (const auto column = icons->Get<ColumnLayout>()) {
    SecondIcons.push_back(column);
    icons->SetParent(secondIconParent);
    SetupSecondIcon(column);
  } else if (const auto row = icons->Get<RowLayout>()) {
    BottomSecondIcons.push_back(row);
    icons->SetParent(secondIconParentBottom);
    SetupBottomSecondIcon(row);
  }
}

void BaseGameUIController::WireIcons(NodeRef group, const std::string& message, Action afterwards) {
  for (NodeRef icon : group->Children()) {
    const auto button = icon->Get<ToolIconButton>();
    if (!button) continue;
    // Keeps a group wired twice from sending its message twice, but also drops listeners added
    // elsewhere before this.
    button->onClickEvent.RemoveAllListeners();
    button->onClickEvent.Add(Bind([=, this] {
      // The receivers are gathered at each click, so a change to the list or the current level
      // counts from the next click on.
      for (NodeRef receiver : Receivers()) receiver->Send(message, icon);
    }));
    // Added after the message's handler, as the follow-up to it.
    button->onClickEvent.Add(afterwards);
  }
}

std::string BaseGameUIController::LeftGroupName(NodeRef group) {
  return WithoutSuffix(group->name, kLeftGroupSuffixLength);
}

// The current level's node comes first and must exist; empty entries in the scene's list are
// passed over.
std::vector<NodeRef> BaseGameUIController::Receivers() const {
  std::vector<NodeRef> receivers{CurrentLevel()->GetNode()};
  for (NodeRef receiver : secondIconMessageReciever) {
    if (receiver) receivers.push_back(receiver);
  }
  return receivers;
}
