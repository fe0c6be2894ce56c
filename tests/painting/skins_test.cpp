/*
 * Changes what sprites, images, rig slots and canvases show, and plays a rig's clips with a
 * callback at their end. Callbacks made by Note add their word to `heard`, so its order and length
 * tell which ones ran. The streamed changes are routines that need frames run before the new
 * picture shows, while the slot changes take effect within the call.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "input/ugui_drag.h"
#include "painting/change_skin.h"
#include "painting/display_sprite_frames.h"
#include "painting/render_texture_painter.h"
#include "painting/rig_extensions.h"
#include "support/engine_fixture.h"
#include "tools/scribble_tool.h"

namespace {

using namespace GameUtils::SpineExtensions;
using testing::ElementsAre;

class Skins : public EngineTest {
 protected:
  // `extra` goes in front of the other components, so it has to end with a comma and a space. The
  // mouth slot starts on its child 0, `shut`; `open` is child 1.
  Ref<Rig> LoadRig(const std::string& extra = "") {
    return Load("- rig: {" + extra + R"(Rig: {clips: {eat: {length: 0.5}, end: {length: 0.5}}},
        children: [{mouth: {Slot: 0, children: [{shut: {Sprite: fixtures/painting/cards/red}}, open]}}]})")
        ->Get<Rig>();
  }
  Action Note(std::string word) {
    return Unowned([this, word] { heard.push_back(word); });
  }
  std::string Shown(std::string_view node) { return At(node)->Get<Sprite>()->picture.name; }

  std::vector<std::string> heard;
};

TEST_F(Skins, FramesOpenOnTheFirstAndBlankOutsideTheList) {
  const auto frames = Load(R"(
- frames: {Sprite: {}, DisplaySpriteFrames: {displaySpriteList: [painting/pens/soft, painting/pens/bite], displayIndex: 1}}
- icon_plate_3
)")
                          ->Get<DisplaySpriteFrames>();
  RunFrames();
  // The first frame shows picture 0 although the index is set to 1; the second catches up with it.
  EXPECT_EQ(Shown("frames"), "painting/pens/soft");
  RunFrames();
  EXPECT_EQ(Shown("frames"), "painting/pens/bite");
  ChangeSkin::GetInstance()->ChangePicWithIcon(At("icon_plate_3"), frames);
  // The 3 in the icon's name becomes index 2, one past the end of this list of two, which leads to
  // the blank picture and an index of -1. A name without a number throws.
  EXPECT_EQ(frames->displayIndex, 2);
  RunFrames();
  EXPECT_EQ(Shown("frames"), "");
  EXPECT_EQ(frames->displayIndex, -1);
  EXPECT_THROW(ChangeSkin::GetInstance()->ChangePicWithIcon(At("frames"), frames), GameError);
}

TEST_F(Skins, AFailedLoadKeepsTheOldPictureAndCallsBack) {
  const auto sprite = Load("- skin: {Sprite: painting/pens/soft}")->Get<Sprite>();
  // The second path does not exist: the picture from the first must stay, the callback must still
  // come, and one error is reported.
  for (const char* path : {"painting/pens/bite.png", "nowhere.png"}) {
    sprite->StartRoutine(
        ChangeSkin::LoadTexture(ChangeSkin::ResourceType::StreamingAssets, path, sprite, Note(path)));
    RunFrames(2);
    EXPECT_EQ(Shown("skin"), "painting/pens/bite");
  }
  EXPECT_EQ(heard.size(), 2);
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(Skins, AOneShotMayStartTheNextFromItsCallback) {
  for (const char* place : {"", "Canvas: {}, "}) {
    const Ref<Rig> rig = LoadRig(place);
    // The callback starts a clip on the rig whose clip has just ended, so the ended one must be
    // let go before the callback runs, or the new one would be lost.
    PlayAnimation(rig, "eat", Unowned([&] { PlayAnimation(rig, "end", Note("ended")); }));
    RunSeconds(2);
  }
  EXPECT_THAT(heard, ElementsAre("ended", "ended"));
}

TEST_F(Skins, AOneShotIsLostToALaterPlay) {
  const Ref<Rig> rig = LoadRig();
  PlayAnimation(rig, "eat", Note("replaced"));
  PlayAnimation(rig, 0, false);
  RunSeconds(1);
  PlayAnimation(rig, "eat", Note("crossed"));
  CrossAnimation(rig, "end", false);
  // Long enough for both half-second clips, so a callback that was only late would be heard too.
  RunSeconds(2);
  EXPECT_THAT(heard, ElementsAre());
  EXPECT_EQ(rig->CurrentClip()->name, "end");
  // The rig has two clips, so both indices are just outside the list. Joined, the names are empty
  // only if each of them is.
  EXPECT_EQ(GetAnimationNameByIndex(rig, -1) + GetAnimationNameByIndex(rig, 2), "");
}

TEST_F(Skins, ASlotChangesByNumberNameOrTexture) {
  const Ref<Rig> rig = LoadRig();
  const Rect bounds = At("shut")->Get<Sprite>()->Bounds();
  ChangeSlotDisplay(rig, "mouth", Texture::Find("painting/pens/bite"));
  EXPECT_EQ(Shown("shut"), "painting/pens/bite");
  EXPECT_EQ(At("shut")->Get<Sprite>()->Bounds(), bounds);

  ChangeSlotDisplay(rig, "mouth", "open");
  EXPECT_TRUE(At("open")->IsActive());
  ChangeSlotDisplay(rig, "mouth", -1);
  EXPECT_FALSE(At("open")->IsActive());
  // An unknown slot is passed over without a throw, even with an impossible number. A known slot
  // with a missing display, or an empty slot name, throws.
  ChangeSlotDisplay(rig, "no such slot", 5);
  EXPECT_THROW(ChangeSlotDisplay(rig, "mouth", 2), GameError);
  EXPECT_THROW(ChangeSlotDisplay(rig, "mouth", "wide"), GameError);
  EXPECT_THROW(ChangeSlotDisplay(rig, "", 0), GameError);
}

TEST_F(Skins, AMeshTakesANewTextureInAMaterialOfItsOwn) {
  const Ref<Rig> rig = LoadRig();
  const auto mesh = At("open")->Add<MeshRenderer>();
  const MaterialPtr shared = mesh->material = Material::Create(Shader::Paint);
  ChangeSlotDisplay(rig, "mouth", "open");
  ChangeSlotDisplay(rig, "mouth", Texture::Find("painting/pens/bite"));
  EXPECT_EQ(mesh->material->GetTexture("_MainTex"), Texture::Find("painting/pens/bite"));
  // The shared material must stay without a texture, or everything else drawn with it would change
  // too.
  EXPECT_FALSE(shared->GetTexture("_MainTex"));
}

TEST_F(Skins, AStreamedPictureReachesASpriteAnImageAndACanvasWithItsTool) {
  Load(R"(
- skin: {Sprite: {}}
- sheet: {RenderTexturePainter: {isAutoInit: true}}
- Canvas: {Canvas: {}, children: [icon: {Image: {}}, pen: {Image: {}, UGUIDrag: {}, ScribbleTool: {painterCanvas: sheet}}]})");
  RunFrames();
  const std::string bite = "painting/pens/bite";
  const auto painter = FindComponent<RenderTexturePainter>();
  const auto tool = FindComponent<ScribbleTool>();
  const auto skins = ChangeSkin::GetInstance();
  skins->StartRoutine(skins->ChangeSpriteRender(bite, At("skin")->Get<Sprite>()));
  skins->StartRoutine(skins->ChangeSpriteRenderSP(bite, At("icon")->Get<Image>()));
  skins->StartRoutine(skins->ChangeSourceTexs({"painting/pens/soft", bite}, {painter}, {tool}));
  RunFrames(5);
  EXPECT_EQ(Shown("skin"), bite);
  EXPECT_EQ(At("icon")->Get<Image>()->GetPicture().name, bite);
  ASSERT_TRUE(tool->sourceTex);
  EXPECT_EQ(tool->sourceTex->Width(), 200);
  // The tool and the canvas must hold the very same texture, not two loads of one picture.
  EXPECT_EQ(painter->SourceTexture(), tool->sourceTex);

  skins->PaintOver(tool, painter, Note("over"));
  EXPECT_FALSE(At("pen")->Get<UGUIDrag>()->CanDrag());
  // No frame is run after PaintOver, so the pen is locked and the callback made within the call.
  EXPECT_THAT(heard, ElementsAre("over"));
}

}  // namespace
