/*
 * Checks what painting tools leave behind. One test carries a makeup tool over a face and sends it
 * back by hand, the other drags a spreader with a looping sound; both then load another scene and
 * look for leftovers.
 */
#include "input/input_fixture.h"
#include "input/ugui_drag.h"
#include "painting/render_texture_painter.h"
#include "shell/audio_manager.h"
#include "tools/base_tool.h"

namespace {

using PaintingToolTest = InputTest;

TEST_F(PaintingToolTest, MakeupStartsBlankMayGoBackAfterAReleaseAndIsForgottenWithItsScene) {
  LoadScene("MakingUp");
  RunFrames(2);
  const auto face = At("face")->Get<RenderTexturePainter>();
  face->paintType = RenderTexturePainter::PaintType::Scribble;
  const auto drag = At("red")->Get<UGUIDrag>();
  // The tool stays out after the release, so the temporary canvas is still there until
  // BackPosition has run.
  drag->releaseAutoBack = false;

  Grab(At("red")->Position());
  Carry(At("face")->Position());
  EXPECT_TRUE(FindNode("temp paint canvas"));
  EXPECT_THAT(face->SourceTexture()->ReadPixels().data, testing::Each(testing::Field(&Rgba::a, 0)));
  Release();
  drag->BackPosition();
  RunFrames();
  EXPECT_FALSE(FindNode("temp paint canvas"));

  EXPECT_TRUE(BaseTool::currentTool);
  LoadScene("Spreading");
  RunFrames(2);
  // currentTool is static, so it would outlive the scene if nothing cleared it.
  EXPECT_FALSE(BaseTool::currentTool);
}

TEST_F(PaintingToolTest, ASpreadersLoopEndsWithItsScene) {
  LoadScene("Spreading");
  RunFrames(2);
  Grab(At("spreader")->Position());
  Carry({0, -3});
  EXPECT_TRUE(AudioManager::Instance()->GetMusicByPath("loop/spread"));
  LoadScene("MakingUp");
  RunFrames(2);
  EXPECT_FALSE(AudioManager::Instance()->GetMusicByPath("loop/spread"));
}

}  // namespace
