/*
 * Runs the helpers that rebuild a scene's nodes when it is set up and checks the tree they leave,
 * mostly by the paths of nodes. Some act on a message or a direct call, others by themselves once
 * frames are run.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "painting/set_up/image_load_setting.h"
#include "popups/dynamic_asset.h"
#include "support/engine_fixture.h"

namespace {

using SceneSetUp = EngineTest;

TEST_F(SceneSetUp, ChildrenAreNumbered) {
  const NodeRef beads = Load("- beads: {NameHelper: {namePrefix: bead, 开始更改: true}, children: [a, b]}");
  RunFrames();
  // Child indices start at 0 and the names at 1, so the child at 1 is bead2.
  EXPECT_EQ(beads->Child(1)->name, "bead2");
}

TEST_F(SceneSetUp, CollidersMoveToTheMatchingPlacesOfTheNewTree) {
  Load(R"(
- mover: {TargetColliderTransfer: {source: was, target: now}}
- was:
    at: [1, 2]
    children:
      - direct: {BoxCollider: {}}
      - a: {children: [{b: {children: [{deep: {BoxCollider: {}}}]}}]}
      - gone: {children: [{stray: {BoxCollider: {}}}]}
- now: {children: [{a: {children: [b]}}]}
)")
      ->Send("StartSet");
  EXPECT_EQ(At("direct")->Path(), "now/direct");
  EXPECT_EQ(At("deep")->Path(), "now/a/b/deep");
  // The new tree has no `gone`, so this collider stays where it was, and the old root's new name
  // shows in its path.
  EXPECT_EQ(At("stray")->Path(), "was_old/gone/stray");
  EXPECT_EQ(At("now")->Position(), Vec3(1, 2, 0));
}

TEST_F(SceneSetUp, ARigBecomesPlainNodes) {
  const NodeRef model = Load(R"(
- model:
    ArmatureSlotConvert: {execute: true}
    Rig: {}
    children:
      - root: {children: [{bone: {children: [hat, face]}}]}
      - slots:
          children:
            - hat: {Slot: none, children: [{cap: {Sprite: painting/pens/soft}}]}
            - face: {Slot: glad, children: [sad, glad]}
)");
  RunFrames(3);
  EXPECT_EQ(At("cap")->Path(), "model/bone/cap");
  EXPECT_TRUE(At("cap")->IsActive());
  // The hat slot shows none, but the node is left active and made clear instead of being switched
  // off.
  EXPECT_EQ(At("cap")->Get<Sprite>()->color, kWhite.WithAlpha(0));
  EXPECT_TRUE(At("bone/face/glad")->IsActive());
  // The model, bone, cap, face, sad and glad. The face keeps a node because it has two pictures to
  // choose from, while the hat's only one hangs directly from the bone; root and slots are gone.
  EXPECT_EQ(model->Subtree().size(), 6);
  EXPECT_FALSE(model->GetInChildren<TintGroup>(true));
}

TEST_F(SceneSetUp, OnlyARigOfOneMaterialGetsALoader) {
  const auto setting = Load(R"(
- setting: {ImageLoadSetting: {}}
- layer:
    Native2DLayerScaler: {}
    children:
      - plain: {Rig: {}, Sprite: {material: {name: sprite/one, _MainTex: painting/pens/soft}}}
      - mixed: {Rig: {}, Sprite: {material: sprite/one}, children: [{part: {Sprite: {material: sprite/two}}}]}
)")
                           ->Get<ImageLoadSetting>();
  // The search comes first and the setting second; the loaders are looked for only after both.
  setting->StartSearch();
  setting->StartSet();
  EXPECT_EQ(At("plain")->Get<DynamicAsset>()->Url(),
            "Resources/" + CurrentScene() + "/painting/pens/soft.png");
  // Its own sprite and its part use two different materials, so no single texture could stand for
  // the whole rig.
  EXPECT_FALSE(At("mixed")->Get<DynamicAsset>());
}

TEST_F(SceneSetUp, ARopeHangsFromItsControl) {
  const auto line = Load(R"(
- rope: {LineRenderer: {points: [[0, 0], [1, 0], [2, 0]]}, LineRendererTest: {control: hook, setupRope: true}}
- hook
)")
                        ->Get<LineRenderer>();
  RunSeconds(0.75f);
  // The rope starts out level, so an end this low after 0.75 s must have fallen.
  EXPECT_LT(line->points[2].y, -1.5f);
  RunSeconds(3);
  EXPECT_EQ(line->points[0], Vec3(0));
  // The points began one unit apart; once the rope has come to rest, its links must still be about
  // that long, neither stretched nor bunched up.
  for (int i : {1, 2}) EXPECT_NEAR(glm::distance(line->points[i - 1], line->points[i]), 1, 0.2f);
}

}  // namespace
