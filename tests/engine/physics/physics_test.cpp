/*
 * Checks collider queries, bodies and triggers on small scenes. Queries are asked straight after a
 * pose or a component changes, without a frame between, while falling, swinging and trigger events
 * need simulated time through RunSeconds or RunFrames. Many results are compared as strings of
 * node names or notes, so both order and repeats matter.
 */
#include <optional>

#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "support/engine_fixture.h"

namespace {

// Joins names in the order of the hits, so "dca" means d came first and an empty string means no
// hit.
std::string Names(const ColliderHits& hits) {
  std::string names;
  for (Ref<Collider> hit : hits) names += hit->GetNode()->name;
  return names;
}

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, HitsComeByRisingZThenTreeOrderAndCanBeFiltered) {
  Load(R"(
- a: {at: [0, 0, 2], BoxCollider: {}}
- b: {CircleCollider: {enabled: false}}
- c: {layer: UI, BoxCollider: {isTrigger: true}}
- d: {at: [0, 0, -1], CircleCollider: 0.5}
- e: {active: false, BoxCollider: {}}
)");
  EXPECT_EQ(Names(OverlapPoint({0, 0})), "dca");
  At("b")->Get<Collider>()->SetEnabled(true);
  EXPECT_EQ(Names(OverlapPoint({0, 0})), "dbca");
  // The layer drops c and the range from -0.5 to 2 drops d, while a at exactly 2 still counts.
  EXPECT_EQ(Names(OverlapPoint({0, 0}, {LayerMask::Of({"Default"}), -0.5f, 2})), "ba");
}

TEST_F(PhysicsTest, ShapesFollowThePoseAtOnceAlsoMirroredOrFlat) {
  for (const std::string collider : {"BoxCollider: {offset: [2, 0]}", "CircleCollider: {offset: [2, 0]}",
                                     "PolygonCollider: {points: [[1.5, -0.5], [2, 0.5], [2.5, -0.5]]}"}) {
    SCOPED_TRACE(collider);
    const NodeRef node = Load("- a: {" + collider + "}");
    node->SetLocalScale({-2, 2});
    // An offset of 2 under scale -2 lands at x -4, and the default box of size 1 becomes 2. At
    // height 0.6 the point is inside only if the scale is applied.
    EXPECT_EQ(Names(OverlapPoint({-4, 0.6f})), "a");
    EXPECT_EQ(Names(OverlapPoint({4, 0})), "");
    EXPECT_EQ(node->Get<Collider>()->Bounds(), Rect::FromCenter({-4, 0}, {2, 2}));
    node->SetLocalScale({1, 0});
    EXPECT_EQ(Names(OverlapCircle({0, 0}, 9)), "");
  }
}

TEST_F(PhysicsTest, QueriesRespectHollowsAndTurns) {
  Load(
      "- u: {PolygonCollider: {points: [[-2, 2], [-1, 2], [-1, 0], [1, 0], [1, 2], [2, 2], [2, -1], [0, -1], "
      "[-2, -1]]}}");
  EXPECT_EQ(
      Names(OverlapPoint({-1.5f, 1})) + Names(OverlapPoint({1.5f, 1})) + Names(OverlapPoint({0, -0.5f})),
      "uuu");
  // The arms and the floor of the u are each 1 away from 0, 1, so a radius of 0.9 misses them all
  // and 1.1 does not.
  EXPECT_EQ(Names(OverlapCircle({0, 1}, 0.9f)), "");
  EXPECT_EQ(Names(OverlapCircle({0, 1}, 1.1f)), "u");
  EXPECT_EQ(Names(OverlapBox({0, 2}, {3, 0.5f}, 0)), "u");
  // Upright, the box is 0.5 wide and reaches down to y 0.5, so it fits between the arms.
  EXPECT_EQ(Names(OverlapBox({0, 2}, {3, 0.5f}, 90)), "");
  EXPECT_EQ(Names(Raycast({0, 3}, {0, 0.5f})), "");
  EXPECT_EQ(Names(Raycast({0, 3}, {0, -3})), "u");
  EXPECT_EQ(Names(Raycast({1.5f, 0}, {1.5f, 0})), "u");
}

TEST_F(PhysicsTest, ABodyFallsIsResizedIsCarriedAndTurnsStatic) {
  const NodeRef bowl = Load(R"(
- bowl: {BoxCollider: {size: [4, 1], offset: [0, -0.5]}}
- grape: {at: [0, 3, -1], Body: Static, CircleCollider: 0.5}
)");
  const NodeRef grape = At("grape");
  RunSeconds(1);
  EXPECT_EQ(grape->Position().y, 3);
  grape->Get<Body>()->type = BodyType::Dynamic;
  grape->SetParent(bowl);
  RunSeconds(2);
  // The bowl's top is at its own origin, so the grape rests one radius above it: 0.5 here, and 5 +
  // 0.15 after it shrinks and the bowl moves.
  EXPECT_NEAR(grape->Position().y, 0.5f, 0.03);
  grape->Get<CircleCollider>()->radius = 0.15f;
  bowl->SetPositionXY({20, 5});
  RunSeconds(1);
  EXPECT_NEAR(glm::distance(grape->Position(), Vec3(20, 5.15f, -1)), 0, 0.03);
  grape->Get<Body>()->type = BodyType::Static;
  bowl->Get<Collider>()->SetEnabled(false);
  RunSeconds(1);
  EXPECT_NEAR(grape->Position().y, 5.15f, 0.03);
}

// A body at rest sleeps; whatever code does to what it lies on, or to the body itself, wakes it.
TEST_F(PhysicsTest, ABodyAtRestWakesWhenCodeMovesWhatHoldsIt) {
  struct Case {
    const char* name;
    const char* moved;  ///< The node that code moves, to a place and a scale.
    Vec2 place, scale;
    std::optional<float> restsAt;  ///< The grape's height at rest again, or none if it falls.
  };
  const Case cases[] = {
      {"the floor drops away", "floor", {0, -3}, {1, 1}, -2.5f},
      {"the floor shrinks", "floor", {0, 0}, {0.1f, 1}, {}},
      {"the floor rises", "floor", {0, 1}, {1, 1}, 1.5f},
      {"the grape is pushed aside", "grape", {3, 0.5f}, {1, 1}, {}},
  };
  // The floor spans x -2 to 2 with its top at 0. Shrunk to a tenth it ends at 0.2 and no longer
  // holds the grape at 1; a grape pushed to 3 is past the edge.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NodeRef floor = Load(R"(
- floor: {BoxCollider: {size: [4, 1], offset: [0, -0.5]}}
- grape: {at: [1, 0.5], Body: {}, CircleCollider: 0.5}
)");
    const NodeRef grape = At("grape");
    RunSeconds(2);
    At(c.moved)->SetPositionXY(c.place);
    At(c.moved)->SetLocalScale(c.scale);
    RunSeconds(2);
    if (c.restsAt) {
      EXPECT_NEAR(grape->Position().y, *c.restsAt, 0.05f);
    } else {
      EXPECT_LT(grape->Position().y, -1);
    }
    // Both are removed so that the next case finds its own floor and grape by name.
    Destroy(floor);
    Destroy(grape);
    RunFrames();
  }
}

TEST_F(PhysicsTest, AChainSwingsFromItsAnchorAndFallsWhenThatGoes) {
  Load(R"(
- hook: {Body: Static}
- first: {at: [1, 0], Body: {damping: 2}, Hinge: {connectedBody: hook, anchor: [-1, 0]}}
- second: {at: [2, 0], Body: {damping: 2}, Hinge: {connectedBody: first, connectedAnchor: [0, 0]}}
)");
  RunSeconds(10);
  // first swings 1 unit from the hook and second is pinned to first's origin, so second ends
  // straight below at y -1. The damping lets the swing die down within the 10 seconds.
  EXPECT_NEAR(glm::distance(At("second")->Position(), Vec3(0, -1, 0)), 0, 0.05);
  Destroy(At("hook"));
  RunSeconds(1);
  EXPECT_LT(At("second")->Position().y, -3);
}

TEST_F(PhysicsTest, AFallingBodyEntersStaysInAndLeavesATrigger) {
  const auto zone = Load(R"(
- zone: {BoxCollider: {isTrigger: true}}
- wall: {at: [0.8, 0], BoxCollider: {}}
- seed: {at: [0, 1], Body: {}, CircleCollider: 0.1}
)")
                        ->Get<Collider>();
  std::string notes;
  zone->onTriggerEnter.Add(Unowned([&](Ref<Collider> other) { notes += other->GetNode()->name; }));
  zone->onTriggerStay.Add(Unowned([&] { notes += "-"; }));
  zone->onTriggerExit.Add(Unowned([&] { notes += "out"; }));
  RunSeconds(1);
  // The wall overlaps the zone from the start but has no body, and must not be noted. One enter,
  // at least one stay and one exit are expected, in that order.
  EXPECT_THAT(notes, testing::MatchesRegex("seed-+out"));
}

TEST_F(PhysicsTest, EveryPieceOfAHeapMeetsEachOtherOnceAndMissesOnlyThoseThatLeft) {
  constexpr int kPieces = 300;
  const NodeRef heap = Load(R"(
- heap:
    children:
      - for: {n: 1..300}
        do:
          - piece_$n: {Body: Static, CircleCollider: {isTrigger: true}})");
  int enters = 0, exits = 0;
  for (Ref<Collider> piece : heap->GetAllInChildren<Collider>()) {
    piece->onTriggerEnter.Add(Unowned([&] { ++enters; }));
    piece->onTriggerExit.Add(Unowned([&] { ++exits; }));
  }
  RunFrames();
  Destroy(heap->Child(1));
  RunFrames();
  heap->Child(0)->SetPosition({0, 2, 0});
  RunFrames();
  // Each pair is told on both sides: 300 times 299 is 89700. Only the moved piece leaves the 298
  // others, giving 596 exits; the destroyed one causes none.
  EXPECT_EQ(enters, kPieces * (kPieces - 1));
  EXPECT_EQ(exits, 2 * (kPieces - 2));
}

}  // namespace
