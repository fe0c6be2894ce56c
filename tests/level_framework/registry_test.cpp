/*
 * Builds small scenes from text and checks how the controller finds nodes by name, which of two
 * equal names wins and what is logged when a lookup fails. Start loads the scene and then calls
 * InitalGameTool, which has to come before the first lookup because it fills the registry. The
 * last test leaves the registry for the step flag that lets a waiting routine go on.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "level_framework/level_step.h"
#include "support/engine_fixture.h"

namespace {

using testing::ElementsAre;

class RegistryTest : public EngineTest {
 protected:
  Ref<BaseGameViewController> Start(const std::string& make, const std::string& tools = "",
                                    const std::string& dec = "") {
    // Doubled braces are fmt's way to write a literal one. The three single pairs take dec, make
    // and tools, in the order of the scene and not of the parameters.
    Load(fmt::format(R"(
- GameView:
    BaseGameViewController: {{container: self}}
    children: [Dec: {{children: [{}]}}, Make: {{children: [{}]}}]
- Canvas: {{BaseGameUIController: {{}}, children: [HomeBtn, StoreBtn, MoreBtnInGame, Tools: {{children: [{}]}}]}})",
                     dec, make, tools));
    const auto view = At("GameView")->Get<BaseGameViewController>();
    view->InitalGameTool();
    return view;
  }
};

TEST_F(RegistryTest, FindsHiddenAndNestedNodesButNoUntaggedOnes) {
  const auto view = Start("bowl: {tag: use, active: false, children: [rim: {children: [egg: {tag: use}]}]}");
  EXPECT_EQ(view->Get("egg"), At("egg"));
  EXPECT_FALSE(view->Get("bowl")->IsActive());
  EXPECT_TRUE(view->Get("bowl", true)->IsActive());
  // The rim carries no tag, so the lookup fails and its false is never applied: the node stays
  // active.
  EXPECT_FALSE(view->Get("rim", false));
  EXPECT_TRUE(At("rim")->IsActive());
  EXPECT_THAT(TakeErrors(), ElementsAre("没有这个节点--rim"));
}

TEST_F(RegistryTest, MakeWinsARepeatedNameOverToolsAndToolsOverDec) {
  const auto view =
      Start("cup: {tag: use}", "cup: {tag: use, children: [lid: {tag: use}]}", "lid: {tag: use}");
  // Both names occur twice. The later find is logged and dropped, so the lid under Tools/cup
  // stands although its parent lost to Make/cup.
  EXPECT_EQ(view->Get("cup"), At("Make/cup"));
  EXPECT_EQ(view->Get("lid"), At("Tools/cup/lid"));
  EXPECT_THAT(TakeErrors(), ElementsAre("该节点已存在cup", "该节点已存在lid"));
}

TEST_F(RegistryTest, ANodeIsShownOnlyWhenItHasTheComponentAskedFor) {
  const auto view = Start("egg: {tag: use, active: false, CircleCollider: {}, BoxCollider: {}, Text: egg}");
  EXPECT_FALSE(view->Get<Sprite>("egg", true));
  EXPECT_FALSE(view->Get<Text>("egg", true));
  EXPECT_FALSE(At("egg")->IsActive());
  EXPECT_THAT(TakeErrors(), ElementsAre("egg上没有Sprite组件", "egg上没有Text组件"));

  // Asked for by their base type, both colliders would do; the one listed first in the scene is
  // given.
  EXPECT_TRUE(view->Get<Collider>("egg", true).As<CircleCollider>());
  EXPECT_TRUE(At("egg")->IsActive());
}

struct TwoBeats : LevelStep<> {
  int beats = 0;

  Routine Run() {
    // The count rises after the wait has passed, so beats tells how many waits are over.
    for (; beats < 2; ++beats) co_await view->CanGo();
  }
};

TEST_F(RegistryTest, EachRaisingOfTheStepFlagLetsOneWaitPass) {
  const auto view = Start("");
  const auto step = view->GetNode()->Add<TwoBeats>();
  step->StartRoutine(step->Run());
  for (int raised = 0; raised < 2; ++raised) {
    // Three frames with the flag down must change nothing. If a wait left the flag up, the second
    // would pass on the same raising and beats would be 2 where 1 is expected.
    RunFrames(3);
    EXPECT_EQ(step->beats, raised);
    view->_canGo = true;
  }
  RunFrames();
  EXPECT_EQ(step->beats, 2);
}

}  // namespace
