/*
 * Checks that BlockLayer counts its shows, by probing one screen point for a UI node that would
 * take a touch.
 */
#include "shell/block_layer.h"

#include "engine/ui/hit_test.h"
#include "support/engine_fixture.h"

namespace {

using BlockLayerTest = EngineTest;

bool IsBlocked() { return bool(UiNodeAt({3.8f, -5.6f})); }

TEST_F(BlockLayerTest, BlocksUntilEveryShowIsUndone) {
  // A Remove with nothing shown must not be owed to later shows: two shows and one remove still
  // leave one block.
  BlockLayer::Remove();
  BlockLayer::Show();
  BlockLayer::Show();
  BlockLayer::Remove();
  RunFrames();
  EXPECT_TRUE(IsBlocked());

  BlockLayer::Remove(0.5f);
  RunSeconds(0.4f);
  EXPECT_TRUE(IsBlocked());
  RunSeconds(0.2f);
  EXPECT_FALSE(IsBlocked());
}

TEST_F(BlockLayerTest, ADeadBlockerDoesNotUseUpARemove) {
  BlockLayer::Show();
  // This blocker goes without a Remove, so the single Remove below must still undo the Show.
  Destroy(Instantiate("BlockLayer2"));
  RunFrames();
  BlockLayer::Remove();
  RunFrames();
  EXPECT_FALSE(IsBlocked());
}

}  // namespace
