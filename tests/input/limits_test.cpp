/*
 * Checks the components that hold nodes within limits: clamps, fall limits, a drag zone and the
 * lock of a tool set. The table test needs one frame per row. The tool tests grab, carry and
 * release a sprite and read its state in between; Carry runs enough frames for the tool to catch
 * up first.
 */
#include "engine/render/sprite.h"
#include "input/input_fixture.h"
#include "input/sprite_drag.h"
#include "input/sprite_drag_tool.h"
#include "input/sprite_drag_tool_set.h"
#include "shell/audio_manager.h"

namespace {

using LimitsTest = InputTest;

TEST_F(LimitsTest, EachRangePutsItsNodeBackInBounds) {
  // A row holds a component, a starting point and the place where one frame must leave the node. A
  // bound acts on its own side alone: minY: -1 lifts -2 to -1 but leaves 2. DrayRange differs,
  // moving a node outwards from x = 0 to 2.
  const struct {
    std::string range;
    Vec2 from, to;
  } cases[] = {
      {"RollRange: {minY: -1}", {5, -2}, {5, -1}},
      {"RollRange: {minY: -1}", {5, 2}, {5, 2}},
      {"CutMangoRange: {miny: -1}", {5, -2}, {5, -1}},
      {"MoveXminRange: {minX: -1}", {-5, 2}, {-1, 2}},
      {"MoveXRange: {maxX: 1}", {5, 2}, {1, 2}},
      {"SpriteDragRang: {miny: -1, minx: -2, maxx: 2}", {5, -9}, {2, -1}},
      {"MixScoopRange: {minx: -1, maxx: 1, miny: -2, maxy: 2}", {-5, 5}, {-1, 2}},
      {"StrawPosY: {}", {1, 1}, {1, -2.01f}},
      {"DrayRange: {rangeX: 2, minHeight: -1, maxHeight: 1}", {0, 4}, {2, 4}},
      {"MoudlePos: {}", {0, 0}, {1, -2.5f}},
  };
  // Parks the pointer, so that all rows run with it at the same place.
  MoveTo({1, -4});
  for (const auto& [range, from, to] : cases) {
    const NodeRef node = Load("- node: {" + range + "}");
    node->SetPositionXY(from);
    RunFrames();
    EXPECT_THAT(node->Position(), IsAt(to.x, to.y)) << range;
  }
}

TEST_F(LimitsTest, WhatHasFallenFarEnoughIsDestroyed) {
  Load(R"(
- ice: {at: [0, -1], IceBgRange: {miny: -1}}
- low: {at: [0, -2.5], MakeFruitRange: {}}
- high: {at: [0, -2.4], MakeFruitRange: {}})");
  // A node exactly on its limit counts as fallen, as ice does at -1.
  RunFrames();
  EXPECT_FALSE(At("ice") || At("low"));
  EXPECT_TRUE(At("high"));
}

TEST_F(LimitsTest, AToolPushedTooLowReturnsWithoutSinkingInTheDrawOrder) {
  const NodeRef tool = Load(R"(
- tool:
    Sprite: {}
    CircleCollider: {}
    SpriteDrag: {dragChangeOrder: 5, backEffect: TweenPosition}
    MoveRang: {ymin: -1})");
  Grab({0, 0});
  Carry({0, -5});
  Release();
  RunSeconds(1);
  EXPECT_THAT(tool->Position(), IsAt(0, 0));
  // Raised by 5 once, the order must be lowered once; twice would leave -5.
  EXPECT_EQ(tool->Get<Sprite>()->sortingOrder, 0);
  Grab({0, 0});
  EXPECT_TRUE(tool->Get<SpriteDrag>()->IsDragging());
}

TEST_F(LimitsTest, AToolLooksAndSoundsUsedWhileHeldAndKeepsToItsZone) {
  const NodeRef tool = Load(R"(
- tool:
    Sprite: ui/hints/hand
    CircleCollider: {}
    SpriteDrag: {}
    SpriteDragTool: {usedSprite: ui/hints/hand_press, draggingSoundPath: loop/pour, dragZone: zone}
- zone: {at: [0, 0, 1], BoxCollider: {size: [4, 2]}})");
  const auto state = [&] {
    return std::pair(tool->Get<Sprite>()->picture.name,
                     bool(AudioManager::Instance()->GetMusicByPath("loop/pour")));
  };
  Grab({0, 0});
  Carry({3, 3});
  // The zone spans x from -2 to 2 and y from -1 to 1, so (3, 3) becomes (2, 1). It lies at z = 1,
  // behind the tool, and so does not take the press.
  EXPECT_THAT(tool->Position(), IsAt(2, 1));
  EXPECT_THAT(state(), testing::Pair("ui/hints/hand_press", true));

  Watch(tool->Get<SpriteDragTool>()->onDragMove, "moved");
  // This frame brings no movement and must add nothing to the diary; the one "moved" comes from
  // the move after it.
  RunFrames();
  MoveTo({0, 0});
  Release();
  EXPECT_EQ(TakeDiary(), Lines{"moved"});
  EXPECT_THAT(state(), testing::Pair("ui/hints/hand", false));
}

TEST_F(LimitsTest, AToolOfASetCanBeLockedAtItsTargetByABinding) {
  const auto set = Load(R"(
- set: {SpriteDragToolSet: {toolDatas: [{toolName: knife, tool: knife, targetcolliders: [board]}]}, MoveLimites: {}}
- board: {at: [2, 0, 1], BoxCollider: {}}
- knife:
    CircleCollider: {}
    SpriteDrag: {sendHoverEvent: true}
    SpriteDragHoverListener: {specifiedTargets: [board], callBack: {OnHoverEnterEvent: set.OutColliLimitMOve(self)}})")
                       ->Get<SpriteDragToolSet>();
  Grab({0, 0});
  EXPECT_TRUE(set->toolDatas.at(0).tool->IsDragging());
  // Reaching the board fires the hover binding, which disables the knife's drag while the pointer
  // is still down.
  Carry({2, 0});
  EXPECT_FALSE(set->toolDatas.at(0).tool->IsEnabled());
}

}  // namespace
