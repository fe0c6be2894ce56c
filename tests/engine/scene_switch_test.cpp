/*
 * Switches scenes and checks which nodes survive, when the switch shows, and that unknown names
 * are logged without touching the current scene.
 */
#include "engine/scene/scene_switch.h"

#include "support/engine_fixture.h"

namespace {

using SceneSwitchTest = EngineTest;

TEST_F(SceneSwitchTest, OnlyKeptRootsOutliveTheirScene) {
  const NodeRef kept = Instantiate("LiddedBox");
  const NodeRef dropped = Instantiate("LiddedBox");
  KeepAcrossScenes(kept);
  const Wait loaded = LoadSceneAsync("TwoBoxes");
  RunFrames();
  // Loading is spread over frames, so after the first one the old scene's nodes are still there.
  EXPECT_TRUE(dropped);
  RunSeconds(1);
  EXPECT_TRUE(loaded.isOver());
  EXPECT_EQ(CurrentScene(), "TwoBoxes");
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(kept);
  EXPECT_EQ(FindNode("second_box/lid")->Position().x, 2);
}

TEST_F(SceneSwitchTest, WhatIsDestroyedDuringTheLoadNeverSeesAFrame) {
  // Runs after the new roots exist, so the box can be found and destroyed before the frame is
  // over.
  OnSceneLoaded().AddOnce(Unowned([this] { Destroy(At("second_box")); }));
  LoadScene("TwoBoxes");
  RunFrames();
  EXPECT_EQ(CurrentScene(), "TwoBoxes");
  EXPECT_FALSE(At("second_box"));
}

TEST_F(SceneSwitchTest, WhatIsMissingIsLoggedAndChangesNothing) {
  const NodeRef node = Node::Create("node");
  LoadScene("Nowhere");
  EXPECT_FALSE(Instantiate("Nothing"));
  RunFrames();
  EXPECT_TRUE(node);
  EXPECT_EQ(TakeErrors().size(), 2u);
}

}  // namespace
