// The brush of Level 6's piping bags, in the scene that plays them alone: which paint each dip puts on its
// tip and takes from the plate, and which bag it may then stripe, which no play script can see.

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "levels/level6/piping_bags.h"
#include "painting/display_sprite_frames.h"
#include "support/engine_fixture.h"

namespace {

// One brush with its plate and bags. The spots and bags stand in the order of the dips: dip 0 of
// the first set takes coloplate1_pink and readies bagpinks, dip 1 takes coloplate1_orange for
// bagoranges.
struct BrushSet {
  const char* pen;
  const char* plate;
  const char* paint;
  std::array<const char*, 3> spots;
  std::array<const char*, 3> bags;
  void (Level6::PipingBags::*dip)(NodeRef, NodeRef);
  void (Level6::PipingBags::*stripesDone)(std::string);
};

// GoogleTest finds this by argument lookup and names the set by its pen in failure messages,
// instead of dumping the struct's bytes.
void PrintTo(const BrushSet& set, std::ostream* out) { *out << set.pen; }

const BrushSet kBrushSets[]{
    {"colorpen",
     "coloplate1",
     "colorpen_color",
     {"coloplate1_pink", "coloplate1_orange", "coloplate1_yellow"},
     {"bagpinks", "bagoranges", "bagyellows"},
     &Level6::PipingBags::Movecolorpen,
     &Level6::PipingBags::FinishiBagpinksCream1},
    {"colorpen2",
     "coloplate2",
     "colorpen2_color",
     {"coloplate2_green", "coloplate2_blue", "coloplate2_purple"},
     {"baggreens", "bagblues", "bagpurples"},
     &Level6::PipingBags::Movecolorpen2,
     &Level6::PipingBags::FinishiBagpinksCream2},
};

class PipingBagsTest : public EngineTest, public testing::WithParamInterface<BrushSet> {
 protected:
  PipingBagsTest() {
    LoadScene("PipingBags");
    RunSeconds(1);
    bags = At("GameView")->Get<Level6::PipingBags>();
  }

  float Alpha(const char* node) { return At(node)->Get<Sprite>()->Alpha(); }
  // Whether the node's collider is running, which the test reads as whether a drag may end on it.
  bool Takes(const char* node) { return At(node)->Get<Collider>()->IsRunning(); }

  Ref<Level6::PipingBags> bags;
};

TEST_P(PipingBagsTest, EachDipTakesTheNextPaintOfThePlateForTheNextBagOnly) {
  const BrushSet& set = GetParam();
  // The test calls the handlers directly, so it first shows the nodes they work on.
  for (const char* node : {set.pen, set.plate, "bagss2"}) At(node)->SetActive(true);
  for (const char* bag : set.bags) At(bag)->SetActive(true);

  // The three dips run on in one scene, since each one depends on how many came before it.
  for (int dip = 0; dip < 3; ++dip) {
    SCOPED_TRACE(dip);
    ((*bags).*set.dip)(At(set.pen), At(set.plate));
    RunSeconds(2.5f);
    EXPECT_EQ(At(set.paint)->Get<DisplaySpriteFrames>()->displayIndex, dip);
    EXPECT_NEAR(Alpha(set.paint), 1, 1e-3f);
    // Used spots stay faded: after dip 1, spots 0 and 1 are clear and spot 2 is still painted.
    for (int spot = 0; spot < 3; ++spot) EXPECT_EQ(Alpha(set.spots[spot]) < 0.01f, spot <= dip) << spot;
    for (int bag = 0; bag < 3; ++bag) EXPECT_EQ(Takes(set.bags[bag]), bag == dip) << set.bags[bag];
    EXPECT_FALSE(Takes(set.plate)) << "a bag waits for its stripes";

    ((*bags).*set.stripesDone)(set.bags[dip]);
    RunSeconds(0.5f);
    EXPECT_FALSE(Takes(set.bags[dip]));
    // After dips 0 and 1 a paint is left, so the plate takes the brush again; after dip 2 it stays
    // shut.
    EXPECT_EQ(Takes(set.plate), dip < 2) << "the plate is offered again for the next paint";
  }
}

INSTANTIATE_TEST_SUITE_P(BothSets, PipingBagsTest, testing::ValuesIn(kBrushSets),
                         [](const testing::TestParamInfo<BrushSet>& info) {
                           // Test names may hold only letters, digits and underscores and must
                           // differ, which the pen names satisfy.
                           return std::string(info.param.pen);
                         });

}  // namespace
