/*
 * Exercises four separate widgets: a switch that shows one child, a director that reacts to pause
 * events, a stack of chips and a list of icons. Each test builds a small scene from inline text
 * and reads the outcome from active flags, positions and sizes.
 */
#include "engine/scene/event_bus.h"
#include "engine/ui/image.h"
#include "shell/widgets/chip_controller.h"
#include "shell/widgets/director.h"
#include "shell/widgets/display_game_objects.h"
#include "shell/widgets/dy_icons.h"
#include "support/engine_fixture.h"

namespace {

using DisplayWidgetsTest = EngineTest;

TEST_F(DisplayWidgetsTest, OneChildShowsByIndex) {
  const NodeRef slot = Load("- slot: {DisplayGameObjects: {}, children: [a: {active: false}, b, c]}");
  const auto display = slot->Get<DisplayGameObjects>();
  RunFrames();
  // The index is taken from the scene: a is inactive, so b, at index 1, is the first child
  // showing. A new displayIndex takes effect with a frame, while ChangeDisplayWithIndex acts at
  // once, and -1 hides them all.
  EXPECT_EQ(display->displayIndex, 1);
  display->displayIndex = 0;
  RunFrames();
  EXPECT_TRUE(FindNode("a") && !FindNode("b") && !FindNode("c"));
  display->ChangeDisplayWithIndex(-1);
  EXPECT_FALSE(FindNode("a"));
}

TEST_F(DisplayWidgetsTest, NestedDialogsPauseADirectorOnce) {
  struct NotingDirector : Director {
    std::string notes;
    void OnDirectorPause() override { notes += "("; }
    void OnDirectorResume() override { notes += ")"; }
  };
  const auto director = Node::Create("director")->Add<NotingDirector>();
  EventBus::Dispatch<>(Director::EVENT_PAUSE);
  EventBus::Dispatch<>(Director::EVENT_PAUSE);
  // Two pauses need two resumes, so after this first one only the opening mark is noted.
  EventBus::Dispatch<>(Director::EVENT_RESUME);
  EXPECT_EQ(director->notes, "(");
  EventBus::Dispatch<>(Director::EVENT_RESUME);
  // A disabled director no longer hears the events, so the last pause adds nothing.
  director->SetEnabled(false);
  EventBus::Dispatch<>(Director::EVENT_PAUSE);
  EXPECT_EQ(director->notes, "()");
}

TEST_F(DisplayWidgetsTest, ChipsAreReusedStackedTrimmedAndDipped) {
  const auto stack =
      Load("- stack: {at: [1, 1], ChipController: {chipPerfab: LiddedBox}}")->Get<ChipController>();
  const NodeRef bottom = Node::Create("thing");
  stack->AddAthing(bottom);
  // A thing already on the stack is handed back before a new chip is made.
  EXPECT_EQ(stack->AddAChip(), bottom);
  bottom->SetActive(true);
  NodeRef top;
  for (int i = 0; i < 20; ++i) top = stack->AddAChip();
  // The thing lies at height 0 and twenty chips follow in steps of 0.2, so the top is at 20 × 0.2
  // = 4 locally and 5 in the world, as the stack stands at y 1.
  EXPECT_NEAR(top->Position().y, 5, 1e-4);

  stack->StartRoutine(stack->UpDownShake());
  RunSeconds(0.2f);
  EXPECT_FALSE(bottom);
  // The bottom has been trimmed, which makes the top number 19 of 20; it dips by that share of
  // 0.15, to about 3.86. Heights close up only with SortChips, to 19 × 0.2 = 3.8.
  EXPECT_NEAR(top->LocalPosition().y, 4 - 0.15f * 19 / 20, 0.005);
  RunSeconds(1.5f);
  stack->StartRoutine(stack->SortChips());
  EXPECT_NEAR(top->LocalPosition().y, 3.8f, 1e-4);
}

TEST_F(DisplayWidgetsTest, AnIconListKeepsTheIconsItHasPicturesFor) {
  const NodeRef canvas = Load("- Canvas: {tag: Canvas, Canvas: {}}");
  const Picture post = Picture::Load("fixtures/ui/shapes/post");
  DyIcons::CreateIcons({"toppings", {{"set/t1", post}, {"set/t2", post}, {"set/t4", post}}, "set", "t"});
  const NodeRef list = canvas->Find("toppings");
  ASSERT_EQ(list->ChildCount(), 3);
  // Icons are named by the number in the picture's path, so the third is icon4, and t3, which has
  // no picture, leaves no gap.
  EXPECT_EQ(RectOf(list->Find("icon4/Icon"))->Size(), Vec2(40, 100));
  EXPECT_EQ(RectOf(list)->Size().y, 3 * (132 + 12) + 20);

  const auto empty = DyIcons::CreateIcons({.dir = DyIcons::Direction::Horizontal});
  EXPECT_EQ(RectOf(empty->GetNode())->Size().x, 20);
}

}  // namespace
