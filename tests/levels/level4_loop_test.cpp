// Eating a part of the eye-shadow set again, in the makeup table's own scene: what its end leaves armed,
// which no play script can see, as an armed part stands at scale 0.

#include "support/level4_table.h"

namespace {

class Level4LoopTest : public Level4TableTest {
 protected:
  /// Brings a part to the mouth as often as it has bites, as a drag that reaches the mouth does.
  void Eat(void (Level4::Eating::*handler)(NodeRef, NodeRef), const char* part, int bites) {
    for (int bite = 0; bite < bites; ++bite) {
      ((*eating).*handler)(At(part), At("eatmouth"));
      RunSeconds(1.5f);
    }
  }
};

TEST_F(Level4LoopTest, InTheLoopTheEndOfAPartArmsNoOther) {
  eating->MyEatLv1();
  RunSeconds(2);
  Eat(&Level4::Eating::MoveEatLv1box1, "lv1eatbox1", 4);
  Eat(&Level4::Eating::MoveEatLv1box2, "lv1eatbox2", 3);
  RunSeconds(4);
  EXPECT_FALSE(At("lv1eatbox2")->IsActive()) << "the brush was eaten";

  eating->Onlv1platebtn();
  RunSeconds(1.5f);
  Eat(&Level4::Eating::MoveEatLv1box1, "lv1eatbox1", 3);
  RunSeconds(4);
  EXPECT_FALSE(At("lv1eatbox1")->IsActive());
  EXPECT_FALSE(At("lv1eatbox2")->IsActive()) << "only its own button brings the brush back";
}

}  // namespace
