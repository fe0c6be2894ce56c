/*
 * Runs the level UI on the shared skeleton scene: the next button, the side and bottom bars, and
 * the waits for a tool to reach its target. The UI sends the view messages whose names it builds
 * from groups and tools, and ListeningView records them in order. Many tests cut an animation
 * short on purpose, so the times between calls matter as much as the calls.
 */
#include "engine/scene/wiring.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "level_framework/base_game_ui_controller.h"
#include "level_framework/base_game_view_controller.h"
#include "shell/block_layer.h"
#include "support/engine_fixture.h"
#include "tools/collision_trigger_tool.h"

using testing::ElementsAre;

/// Notes the messages that it gets.
class ListeningView : public BaseGameViewController {
 public:
  std::vector<std::string> heard;

 private:
  // Prepares the tools on creation, so no test has to call this itself.
  void OnCreate() override { InitalGameTool(); }
};

COMPONENT(ListeningView, BaseGameViewController) {
  // Registers the names that the tests expect; the handler notes its own copy of the name.
  for (std::string message :
       {"OnChangeHat", "OnHatConfirmed", "OnChangeColor", "OnColorConfirmed", "OnTool2KnifeHover"}) {
    wiring.Method(message, [message](ListeningView& view) { view.heard.push_back(message); });
  }
}

namespace {

class LevelUiTest : public EngineTest {
 protected:
  LevelUiTest() {
    Load(R"(
- include: level/skeleton
  with: {page: BarePage, view: ListeningView, ui: BaseGameUIController}
- +Make:
    children:
      - cake: {tag: use, at: [0, 1], CircleCollider: 1, Sprite: {picture: ui/buttons/tick, alpha: 0}}
- +Tools:
    children:
      - Spoon: {tag: use, at: [200, -200], Image: ui/buttons/tick, UGUIDrag: {triggerPos: self}, CollisionTriggerTool: {}}
- +Left_Anchor/FirstBar:
    children:
      - ForkTool: {BaseTool: {}}
      - SieveTool: {active: false, BaseTool: {}}
      - KnifeTool: {CollisionTriggerTool: {}}
- +Left_Anchor/SecondIcons:
    children:
      - HatIcons: {from: icon_column, children: [{hat: {from: bar_icon, with: {picture: ui/buttons/tick}}}]}
- +Bottom_Anchor/SecondIcons:
    children:
      - Color: {from: icon_row, children: [{red: {from: bar_icon, with: {picture: ui/buttons/tick}}}]}
      - Plate: {from: icon_row, children: [{dish: {from: bar_icon, with: {picture: ui/buttons/tick}}}]})");
    RunFrames();
    ui = FindComponent<BaseGameUIController>();
    view = FindComponent<ListeningView>();
  }

  // Aims at where the node stands at this moment, so a sliding bar must have come to rest first.
  // No frames are run afterwards.
  void Tap(std::string_view name) {
    Press(At(name)->Position());
    Release();
  }

  static bool IsBlocked() { return bool(FindComponent<BlockLayer>()); }

  Ref<BaseGameUIController> ui;
  Ref<ListeningView> view;
};

TEST_F(LevelUiTest, NextTakesATapOnceGrownKeepsItsFirstActionAndMayShowItselfAgain) {
  std::string ran;
  ui->ShowNextStepBtn(Unowned([&] {
    ran += "a";
    ui->ShowNextStepBtn(Unowned([&] { ran += "b"; }));
  }));
  // The button is already showing, so this action is discarded and the first one stays.
  ui->ShowNextStepBtn(Unowned([&] { ran += "dropped"; }));
  RunSeconds(0.3f);
  Tap("NextBtn");
  EXPECT_EQ(ran, "");
  // The first tap runs a, which shows the button again with b. The second tap runs b, and the
  // third finds no action, so the result is "ab".
  for (int i = 0; i < 3; ++i) {
    RunSeconds(0.6f);
    Tap("NextBtn");
  }
  EXPECT_EQ(ran, "ab");
}

TEST_F(LevelUiTest, NextClearedWhileGrowingDoesNotSparkle) {
  ui->ShowNextStepBtn({});
  RunSeconds(0.2f);
  ui->ClearNextStepBtn();
  RunSeconds(0.4f);
  // Growing to the end would have moved the sparkle to the button; the clearing at 0.2 s must
  // prevent that.
  EXPECT_FALSE(FindNode("Tool_Small")->Position() == At("NextBtn")->Position());
  EXPECT_GT(At("NextBtn")->LocalScale().x, 0);
}

TEST_F(LevelUiTest, ParkedNodesSlideBackToWhereTheyStood) {
  // One tray on each side and one in the middle: each must be parked more than 7 units out and
  // return to its own x.
  for (const float x : {-2.0f, 0.0f, 2.0f}) {
    const NodeRef tray = Node::Create("tray");
    tray->SetPosition({x, 0, 0});
    BaseGameUIController::SetupTransform(tray);
    EXPECT_GT(std::abs(tray->Position().x), 7);
    BaseGameUIController::ShowTransform(tray);
    RunSeconds(0.8f);
    EXPECT_NEAR(tray->Position().x, x, 0.001f);
  }
}

TEST_F(LevelUiTest, MessagesAreNamedAfterGroupsAndTools) {
  ui->ShowSecondBar("HatIcons");
  ui->ShowBottomSecondBar("Color");
  RunSeconds(2);
  // red is tapped twice but reports one change. The confirmations come later, from hiding the
  // bars.
  for (const char* icon : {"hat", "red", "red"}) Tap(icon);
  ui->HideSecondBar();
  ui->HideBottomSecondBar(false);
  view->allToolsDic.at("KnifeTool").As<CollisionTriggerTool>()->onHoverCollisionsEvt();
  // HatIcons loses its ending in OnChangeHat, while Color is used whole. KnifeTool gets the index
  // 2, which counts the inactive SieveTool before it.
  EXPECT_THAT(view->heard, ElementsAre("OnChangeHat", "OnChangeColor", "OnHatConfirmed", "OnColorConfirmed",
                                       "OnTool2KnifeHover"));
  RunSeconds(2);
  EXPECT_FALSE(At("red")->Get<Toggle>()->IsOn());
  EXPECT_FLOAT_EQ(RectOf(ui->firstBar)->AnchoredPosition().x, 103);
}

TEST_F(LevelUiTest, ASecondBarsCloseButtonConfirmsItsGroupAndHidesIt) {
  ui->ShowSecondBar("HatIcons");
  RunSeconds(2);
  At("Left_Anchor/SecondBar/CloseBtn")->SetActive(true);
  Tap("Left_Anchor/SecondBar/CloseBtn");
  RunSeconds(2);
  // No icon was chosen, yet closing the bar still confirms its group.
  EXPECT_THAT(view->heard, ElementsAre("OnHatConfirmed"));
  EXPECT_FALSE(At("Left_Anchor/SecondBar")->IsActive());
}

TEST_F(LevelUiTest, InterruptedBarsReleaseTheirBlockers) {
  // Each show is cut off by a hide after 0.2 s, and the hide of the first round by the next show.
  // Emptying firstBar in the middle of a hide also makes the second round run without that bar.
  // Whatever was interrupted, no blocker may remain at the end.
  for (int i = 0; i < 2; ++i) {
    ui->ShowSecondBar(0);
    ui->ShowBottomSecondBar(0);
    RunSeconds(0.2f);
    EXPECT_TRUE(IsBlocked());
    ui->HideSecondBar();
    ui->HideBottomSecondBar();
    RunSeconds(0.2f);
    ui->firstBar = {};
  }
  RunSeconds(2);
  EXPECT_FALSE(IsBlocked());
}

TEST_F(LevelUiTest, AShowDuringAHideBringsTheBottomBarBack) {
  ui->ShowBottomSecondBar(0);
  RunSeconds(2);
  ui->HideBottomSecondBar(false);
  RunSeconds(0.6f);
  // Group 1 is Plate, asked for while Color, group 0, is still being hidden. The bar has to come
  // back to the middle with dish on top, and Color has to return to its parent.
  ui->ShowBottomSecondBar(1);
  RunSeconds(2);
  EXPECT_EQ(UiNodeAt(At("dish")->Position()), At("dish"));
  EXPECT_NEAR(ui->bottomSecondBar->Position().x, 0, 0.001f);
  EXPECT_EQ(At("Color")->Parent(), ui->secondIconParentBottom);
}

TEST_F(LevelUiTest, ALeftShowDuringAHideStartsWithNoIconChosen) {
  ui->ShowSecondBar("HatIcons");
  RunSeconds(2);
  Tap("hat");
  ui->HideSecondBar(false);
  RunSeconds(0.2f);
  ui->ShowSecondBar("HatIcons");
  RunSeconds(2);
  // The earlier choice is cleared, so the next tap counts as a new one and sends OnChangeHat a
  // second time.
  EXPECT_FALSE(At("hat")->Get<Toggle>()->IsOn());
  Tap("hat");
  EXPECT_THAT(view->heard, ElementsAre("OnChangeHat", "OnHatConfirmed", "OnChangeHat"));
}

TEST_F(LevelUiTest, AHoverWaitReplacesTheForwardingAndEndsWithItsTarget) {
  // Takes the touched collider off the tool, which leaves the wait without a target.
  const auto remove = Unowned([](Ref<CollisionTriggerTool> tool) { tool->RemoveCurrentCollider(); });
  const RoutineHandle wait =
      view->StartRoutine(view->WaitCollisionTriggerToolHover(At("Spoon"), At("cake"), remove));
  Press(At("Spoon")->Position());
  MoveTo({0, 1.1f});
  RunSeconds(0.5f);
  // Stopping at (0, 1.1) does not end the wait; the further move to (0, 1) does.
  EXPECT_TRUE(wait.IsRunning());
  MoveTo({0, 1});
  EXPECT_FALSE(wait.IsRunning());
}

TEST_F(LevelUiTest, AToolIsBroughtInWithItsTargetAndAHint) {
  const auto spoon = At("Spoon")->Get<CollisionTriggerTool>();
  const RoutineHandle wait = view->StartRoutine(view->WaitTool_ObsInAndDo(At("Spoon"), At("cake")));
  RunSeconds(3);
  EXPECT_TRUE(ui->handTip->IsActive());
  EXPECT_TRUE(wait.IsRunning());
  // cake was the tool's target, and its removal ends the wait without any touch.
  spoon->RemoveTargetCollider(At("cake")->Get<Collider>());
  RunFrames();
  EXPECT_FALSE(wait.IsRunning());
}

}  // namespace
