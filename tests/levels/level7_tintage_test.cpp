// Level 7's filling and closing, handler by handler: where each shell lands, what the last of a turn does,
// and the piping bag, which may be taken again only once it is home.

#include <any>
#include <array>

#include "engine/audio/sound_record.h"
#include "engine/physics/collider.h"
#include "input/sprite_drag.h"
#include "levels/level7/tintage.h"
#include "painting/display_sprite_frames.h"
#include "shell/block_layer.h"
#include "support/engine_fixture.h"

namespace {

// Calls the handlers by name in the closing scene and sets the controller's lists by hand, so that
// each test can begin in the middle of a turn.
class TintageTest : public EngineTest {
 protected:
  TintageTest() {
    LoadScene("ClosingMacarons");
    RunSeconds(1);
    view = At("GameView")->Get<Level7::GameViewController>();
    tintage = At("GameView")->Get<Level7::Tintage>();
    // The handlers' nodes are shown up front, because the steps that lead up to them are not
    // played here.
    for (const char* node :
         {"MakeTintage", "2choppingboard_1", "movecolorcakeplate", "movecolorcakeplate1_2"}) {
      At(node)->SetActive(true);
    }
  }

  /// What the scene's listeners do when a dragged node reaches its target.
  void Reach(const char* handler, const char* dragged, const char* target) {
    // The handler is looked up by its name, and its two node arguments travel as std::any values.
    const std::array<std::any, 2> arguments{Pack(At(dragged)), Pack(At(target))};
    ASSERT_TRUE(CallByName(*tintage, handler, arguments)) << handler;
  }

  bool Takes(const char* node) { return At(node)->Get<Collider>()->IsRunning(); }
  static bool Blocked() { return bool(FindComponent<BlockLayer>()); }

  Ref<Level7::GameViewController> view;
  Ref<Level7::Tintage> tintage;
};

// One shell brought to the board by one handler, and what must follow. For a bottom shell, place
// and bottom are the same node; a top shell has a place of its own over the bottom one.
struct Landing {
  const char* handler;
  const char* shell;
  int n;
  const char* place;   ///< Shown once the shell is there.
  const char* bottom;  ///< The bottom shell that it lands on or is.
  bool closes;         ///< A top shell: the chocolate under it spreads.
};

void PrintTo(const Landing& landing, std::ostream* out) { *out << landing.shell; }

// "movecolorcakeplate2" is the first plate's second bottom shell, and the second plate's bottoms begin so
// too.
const Landing kLandings[]{
    {"MoveCakeList1", "movecolorcakeplate2", 2, "2cookei_1_2", "2cookei_1_2", false},
    {"MoveCakeList1_2", "movecolorcakeplate21", 1, "2cookei_2_1", "2cookei_2_1", false},
    {"MoveCakeList2", "movecolorcakeplate_3", 3, "2cookei1_3_2", "2cookei_1_3", true},
    {"MoveCakeList2_2", "movecolorcakeplate2_2", 2, "2cookei_2_2_2", "2cookei_2_2", true},
};

class ShellLandingTest : public TintageTest, public testing::WithParamInterface<Landing> {};

TEST_P(ShellLandingTest, AShellLandsOnThePlaceOfItsOwnNumberAndTheOthersWaitTheirTurn) {
  const Landing& landing = GetParam();
  // A top shell closes over a bottom that already lies on the board, so that one must be shown
  // first.
  if (landing.closes) At(landing.bottom)->SetActive(true);
  // The second shell keeps the turn open: once the first has landed, the list still holds one, and
  // _canGo must stay false.
  view->cakeList = {At(landing.shell), At("movecolorcakeplate3")};
  // The drag is opened first, so that finding it disabled below shows that the handler shut it.
  view->OpenSpriteDragAndCollider(landing.shell);
  const Vec3 place = At(landing.place)->Position();

  Reach(landing.handler, landing.shell, "2choppingboard_1");
  EXPECT_FALSE(At(landing.shell)->Get<SpriteDrag>()->IsEnabled()) << "out of the hand at once";
  EXPECT_TRUE(Blocked()) << "no other shell while it flies";
  RunSeconds(0.25f);
  EXPECT_NEAR(At(landing.shell)->Position().x, place.x, 1e-3f);
  EXPECT_FALSE(At(landing.shell)->IsActive());
  EXPECT_TRUE(At(landing.place)->IsActive());
  // The first child of the bottom shell changes to frame 1 only when a top shell closes over it; a
  // bottom shell that has just landed shows frame 0.
  EXPECT_EQ(At(landing.bottom)->Child(0)->Get<DisplaySpriteFrames>()->displayIndex, landing.closes ? 1 : 0);
  // The number comes from the end of the shell's name: movecolorcakeplate21 is shell 1 of the
  // second plate, not shell 21.
  EXPECT_EQ(tintage->movecakeIndex, landing.n);
  EXPECT_THAT(view->cakeList, testing::ElementsAre(At("movecolorcakeplate3")));

  // The screen is still held when the shell lands and must be free by half a second in all.
  RunSeconds(0.25f);
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(view->_canGo) << "one shell is still on the plate";
}

INSTANTIATE_TEST_SUITE_P(FourTurns, ShellLandingTest, testing::ValuesIn(kLandings),
                         [](const testing::TestParamInfo<Landing>& info) {
                           return std::string(info.param.handler);
                         });

TEST_F(TintageTest, TheLastTopShellsOfEachPlateSendItAwayAndOnlyTheSecondCloseTheBoard) {
  struct Last {
    const char* handler;
    const char* shell;
    const char* plate;
    bool boardTakesMore;
  };
  for (const Last& last :
       {Last{"MoveCakeList2", "movecolorcakeplate_1", "movecolorcakeplate", true},
        Last{"MoveCakeList2_2", "movecolorcakeplate2_1", "movecolorcakeplate1_2", false}}) {
    SCOPED_TRACE(last.handler);
    // With a single shell in the list, this landing empties it and ends the turn.
    view->cakeList = {At(last.shell)};
    Reach(last.handler, last.shell, "2choppingboard_1");
    RunSeconds(0.3f);
    EXPECT_TRUE(view->_canGo);
    EXPECT_FALSE(Blocked());
    // The board must still take shells after the first plate's turn, as the second plate's are yet
    // to come.
    EXPECT_EQ(Takes("2choppingboard_1"), last.boardTakesMore);
    RunSeconds(1.2f);
    EXPECT_FALSE(At(last.plate)->IsActive()) << "slid away";
    // Both turns share one scene, so the flag is cleared for the second to prove that it sets it
    // again.
    view->_canGo = false;
  }
}

TEST_F(TintageTest, TheBagCannotBeSnatchedOnItsWayHomeAndIsOfferedAgainThere) {
  At("2cookei_1_1")->SetActive(true);
  At("2cookei_1_2")->SetActive(true);
  At("2pipingbag_3")->SetActive(true);
  // Two shells wait, so one is left after this fill and the bag has a reason to come back.
  view->pipingcreamList = {At("2cookei_1_1"), At("2cookei_1_2")};
  view->OpenSpriteDragAndCollider("2pipingbag_3");
  // Read before the handler moves the bag, since the later checks compare against it.
  const Vec3 home = At("2pipingbag_3")->Position();
  At("2pipingbag_3")->Get<SpriteDrag>()->SetCachePosition(home);  // as the child's grab left it

  Reach("Move2pipingbag_3", "2pipingbag_3", "2cookei_1_1");
  EXPECT_FALSE(Takes("2cookei_1_1")) << "a filled shell takes no more";
  // Long enough for the chocolate to reach full size, yet short of the bag's return.
  RunSeconds(2.05f);
  EXPECT_TRUE(Sounds().heard.contains("vocal/award14"));
  EXPECT_NEAR(At("2cookei_1_1chocolate")->LocalScale().x, 1, 1e-3f);

  // Half-way home, a grab and a carry take nothing with them.
  const Vec3 halfWay = At("2pipingbag_3")->Position();
  // Were the bag already home, the grab below would prove nothing, so the test stops here in that
  // case.
  ASSERT_GT(glm::length(halfWay - home), 0.3f) << "still on its way";
  Press(Vec2(halfWay.x - 0.1f, halfWay.y - 0.2f));
  MoveTo(Vec2(-2, 3));
  RunSeconds(0.3f);
  Release();
  RunSeconds(0.3f);
  EXPECT_NEAR(At("2pipingbag_3")->Position().x, home.x, 1e-3f);
  EXPECT_NEAR(At("2pipingbag_3")->Position().y, home.y, 1e-3f);
  EXPECT_TRUE(At("2pipingbag_3")->Get<SpriteDrag>()->IsEnabled()) << "offered again once home";
  // Only the filled shell has left the list, and with one still waiting the step may not go on.
  EXPECT_THAT(view->pipingcreamList, testing::ElementsAre(At("2cookei_1_2")));
  EXPECT_FALSE(view->_canGo);
}

TEST_F(TintageTest, TheSixthFillHasNoPraiseAndTheBatchsLastSendsTheBagAway) {
  At("2cookei_2_3")->SetActive(true);
  At("2pipingbag_31")->SetActive(true);
  view->pipingcreamList = {At("2cookei_2_3")};
  // Five fills count as done, which makes the next one the sixth; the list holds one shell, so it
  // is also the last of its batch.
  tintage->movepipiangbagIndex = 5;
  // Praise heard before this fill would otherwise fail the checks below.
  Sounds().heard.clear();

  Reach("Move2pipingbag_3", "2pipingbag_31", "2cookei_2_3");
  RunSeconds(2.1f);
  EXPECT_TRUE(view->_canGo);
  for (const char* praise : {"award14", "award15", "award16", "award4", "award5"}) {
    EXPECT_FALSE(Sounds().heard.contains(std::string("vocal/") + praise)) << praise;
  }
  RunSeconds(1);
  EXPECT_FALSE(At("2pipingbag_31")->IsActive()) << "jumped away";
}

}  // namespace
