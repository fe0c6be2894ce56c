/*
 * Runs the decoration pages with the options of several levels, so that one set of tests holds
 * both what the levels share and where they differ. The first fixture opens three pages with an
 * icon each and follows voices, praise and the second bar; expectations that vary are read from
 * the level's own options. The second builds a rig with six slots and times how the pieces on them
 * shrink and grow. Both add HatPages to the view's node after InitalGameTool has run.
 */
#include "levels/common/decoration_pages.h"

#include "engine/audio/sound_record.h"
#include "engine/rig/rig.h"
#include "engine/rig/slot.h"
#include "engine/scene/wiring.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/level1/decorating.h"
#include "levels/level2/decorating.h"
#include "levels/level3/decorating.h"
#include "levels/level5/decorating.h"
#include "levels/level6/decorating.h"
#include "levels/level7/decorating.h"
#include "support/engine_fixture.h"

namespace {

/// Pages of hats; a pick is over at once.
class HatPages : public DecorationPages {
 public:
  explicit HatPages(Options options) : DecorationPages("treat", options) {}

  void Begin() { Open(); }
  // What BeginPick returns goes straight into EndPick, so no time has to pass between the two.
  void Pick(NodeRef icon) { EndPick(BeginPick(icon)); }

  using DecorationPages::HideSixSlots;
  using DecorationPages::PopSixSlots;
  using DecorationPages::ShowPlainOnSixSlots;
  using DecorationPages::Treat;
};

struct Level {
  const char* name;
  // A reference to the level's own constant, so a change there reaches these tests without a copy
  // to keep in step.
  const DecorationPages::Options& options;
  /// The treat's arrival brings back the first page, though the child has turned on already.
  bool arrivalTurnsBack = false;
};

// GoogleTest finds this by its argument type and prints the name in place of raw bytes.
void PrintTo(const Level& level, std::ostream* out) { *out << level.name; }

const Level kLevels[] = {
    {"Level1", Level1::Decorating::kOptions, true}, {"Level2", Level2::Decorating::kOptions},
    {"Level3", Level3::Decorating::kOptions},       {"Level5", Level5::Decorating::kOptions},
    {"Level6", Level6::Decorating::kOptions},       {"Level7", Level7::Decorating::kOptions},
};

class DecorationPagesTest : public EngineTest, public testing::WithParamInterface<Level> {
 protected:
  DecorationPagesTest() {
    // Each page holds a single icon named after it, such as icon_Hat_1, which PickOnPage relies
    // on.
    Load(R"(
- include: level/skeleton
  with: {page: BarePage, view: BaseGameViewController, ui: BaseGameUIController}
- +Dec: {children: [treat: {tag: use, active: false, at: [1, 0]}]}
- +Bottom_Anchor/SecondIcons:
    children:
      - for: {page: [Hat, Bow, Pin]}
        do:
          - $page: {from: icon_row, children: [{icon_$(page)_1: {from: bar_icon, with: {picture: ui/buttons/tick}}}]})");
    view = FindComponent<BaseGameViewController>();
    view->InitalGameTool();
    pages = view->GetNode()->Add<HatPages>(GetParam().options);
  }

  // Runs after every test of this fixture, so an error of another kind fails whichever test caused
  // it. Having no errors at all passes too.
  ~DecorationPagesTest() override {
    // The levels' own words are not among the sounds of this scene.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Sound not found: vocal/")));
  }

  /// The sounds played so far, or asked for where the scene has none of that name.
  static std::set<std::string> Asked() {
    // Both records are emptied as they are read, so the next call sees only what came later.
    std::set<std::string> asked = std::exchange(Sounds().heard, {});
    asked.merge(std::exchange(Sounds().missing, {}));
    return asked;
  }
  /// Those of the next half second.
  std::set<std::string> Listen() {
    // Sounds asked for since the last reading are returned as well, so a test that wants only new
    // ones calls Asked first.
    RunSeconds(0.5f);
    return Asked();
  }

  void PickOnPage(const char* page) { pages->Pick(At(fmt::format("icon_{}_1", page))); }
  // A page without a voice throws here, as at checks the range.
  std::string Voice(int page) const { return fmt::format("vocal/{}", GetParam().options.voices.at(page)); }

  Ref<BaseGameViewController> view;
  Ref<HatPages> pages;
};

using testing::Contains;

TEST_P(DecorationPagesTest, EachPageSpeaksAsItOpensAndBeforeCountsOnOnlyWhereTheLevelSaysSo) {
  const NodeRef bar = view->ui->bottomSecondBar;
  pages->Begin();
  RunSeconds(0.9f);
  // Compares two truths: a level whose bar opens with a slide has it in place by now, and any
  // other level must not have it there yet. A second later it is in place for all of them.
  EXPECT_EQ(std::abs(bar->Position().x) < 0.01f, GetParam().options.barOpensWithSlide)
      << "as the treat arrives";
  EXPECT_THAT(Asked(), Contains(Voice(0)));
  RunSeconds(1);
  EXPECT_NEAR(bar->Position().x, 0, 0.01f);

  PickOnPage("Hat");
  pages->NexBtnFun();
  EXPECT_THAT(Listen(), Contains(Voice(1)));
  PickOnPage("Bow");
  pages->BefBtnFun();
  EXPECT_EQ(view->bi, 0);
  PickOnPage("Hat");
  // The Bow was the first pick since Next and this Hat is the second. It earns award2 only if
  // going back has not set the count to zero.
  const bool praised = Listen().contains("edible/award2");
  EXPECT_EQ(praised, GetParam().options.beforeKeepsCount) << "the second pick since Next";
}

TEST_P(DecorationPagesTest, ThePageTurnedToBeforeTheTreatArrivesStaysUnlessTheLevelTurnsBack) {
  pages->Begin();
  RunSeconds(0.1f);
  PickOnPage("Hat");
  pages->NexBtnFun();
  // Throws away the sounds so far, the second page's words among them, so the opening words found
  // at the end were asked for later.
  Asked();
  RunSeconds(1.5f);
  // A level that turns back is on the first page again once the treat has arrived; in the others
  // the child's own turn stands.
  const int page = GetParam().arrivalTurnsBack ? 0 : 1;
  EXPECT_EQ(view->bi, page);
  const NodeRef content = view->ui->m_BottomSecondContent;
  // Stops the test here if it fails, since Child(0) is read next.
  ASSERT_EQ(content->ChildCount(), 1);
  EXPECT_EQ(content->Child(0)->name, page == 0 ? "Hat" : "Bow");
  EXPECT_THAT(Asked(), Contains(Voice(0))) << "the words that open the pages, as the treat arrives";
}

TEST_P(DecorationPagesTest, WorkOtherThanAPickIsPraisedEveryTimeAtTheLevelsPace) {
  const int pace = GetParam().options.callsPerPraise;
  for (int call = 1; call <= 30; ++call) {
    pages->PlayZhuangshi2();
    // Evaluated from left to right in whole numbers. With a pace of 2, call 1 gives award1, calls
    // 2 and 3 give award2, and call 30 gives 15 % 15 + 1, award1 again. With a pace of 1, call 1
    // already gives award2 and call 14 gives award15.
    EXPECT_THAT(Listen(), Contains(fmt::format("edible/award{}", call / pace % 15 + 1))) << "call " << call;
  }
}

struct Pops {
  const char* level;
  const DecorationPages::SixSlots& slots;
  std::array<int, 6> order;  ///< The slots as their pieces have grown.
};

void PrintTo(const Pops& pops, std::ostream* out) { *out << pops.level; }

/// A treat of the level's six slots, each with fifteen pieces.
class SixSlotPopTest : public EngineTest, public testing::WithParamInterface<Pops> {
 protected:
  SixSlotPopTest() {
    // The level's prefix goes in through fmt at {0}, before the loader expands i and n. With a
    // prefix P the third slot becomes P3_0 and its pieces P3_1 to P3_15.
    Load(fmt::format(R"(
- include: level/skeleton
  with: {{page: BarePage, view: BaseGameViewController, ui: BaseGameUIController}}
- +Dec:
    children:
      - treat:
          tag: use
          Rig: {{}}
          children:
            - for: {{i: 1..6}}
              do:
                - {0}$(i)_0:
                    Slot: none
                    children:
                      - for: {{n: 1..15}}
                        do:
                          - {0}$(i)_$n: {{tag: use, Sprite: ui/buttons/tick}})",
                     Slots().prefix));
    view = FindComponent<BaseGameViewController>();
    view->InitalGameTool();
    pages = view->GetNode()->Add<HatPages>(DecorationPages::Options{});
    // These tests never open the pages, so the treat's parent has to be shown by hand.
    view->dec->SetActive(true);
  }

  static const DecorationPages::SixSlots& Slots() { return GetParam().slots; }
  Ref<Slot> SlotOf(int slot) { return pages->Treat()->FindSlot(Slots().SlotName(slot)); }
  NodeRef Piece(int slot, int display) {
    // Displays count from 0 and piece names from 1, so display 8 is the piece whose name ends in
    // _9.
    return At(fmt::format("{}{}_{}", Slots().prefix, slot, display + 1));
  }

  Ref<BaseGameViewController> view;
  Ref<HatPages> pages;
};

TEST_P(SixSlotPopTest, APickHidesEveryPieceAndGrowsTheChosenOneTwoSlotsAtATimeAPairAfterTheOther) {
  // Gives every slot a piece to hide, other than the one picked later, so the two can be told
  // apart at the end.
  for (int slot = 1; slot <= 6; ++slot) pages->Treat()->Show(Slots().SlotName(slot), 4);
  pages->HideSixSlots(Slots());
  std::vector<std::pair<int, float>> grown;
  float now = 0;
  bool ended = false;
  // The coroutine takes what it needs as parameters, which are kept in its frame. Captures would
  // live in the lambda, a temporary that is gone after this statement while the routine still
  // runs.
  pages->StartRoutine(
      [](Ref<HatPages> pages, DecorationPages::SixSlots slots, Callback<int> heard, bool& ended) -> Routine {
        co_await pages->PopSixSlots(slots, 8, heard);
        ended = true;
      }(pages, Slots(), pages->Bind([&](int slot) { grown.emplace_back(slot, now); }), ended));
  // Counts time in frames of a sixtieth of a second. The limit of 1.6 keeps a pop that never ends
  // from hanging the test.
  for (; now < 1.6f && !ended; now += 1 / 60.f) RunFrames(1);

  ASSERT_EQ(grown.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(grown[k].first, GetParam().order[k]) << "piece " << k + 1;
    // The first piece has grown at 0.2 seconds and the sixth at 1.2. The tolerance is three
    // frames, as the time noted is that of the frame's start.
    EXPECT_NEAR(grown[k].second, 0.2f * (k + 1), 0.05f) << "slot " << grown[k].first;
  }
  EXPECT_NEAR(now, 1.2f, 0.05f) << "the pop ends as its last piece has grown";
  RunSeconds(0.5f);  // for the squashes
  for (int slot = 1; slot <= 6; ++slot) {
    EXPECT_EQ(SlotOf(slot)->DisplayIndex(), 8);
    EXPECT_NEAR(Piece(slot, 8)->LocalScale().x, 1, 0.01f) << "slot " << slot;
    EXPECT_NEAR(Piece(slot, 4)->LocalScale().x, 0, 0.01f) << "the piece before, slot " << slot;
  }
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_P(SixSlotPopTest, NoneShowsTheFirstPieceOnEverySlotAtOnce) {
  pages->HideSixSlots(Slots());
  RunFrames(2);
  pages->ShowPlainOnSixSlots(Slots());
  // Two frames are too short for the growth timed above, so a full scale here means that the piece
  // was shown without one.
  RunFrames(2);
  for (int slot = 1; slot <= 6; ++slot) {
    EXPECT_EQ(SlotOf(slot)->DisplayIndex(), 0);
    EXPECT_NEAR(Piece(slot, 0)->LocalScale().x, 1, 0.01f) << "slot " << slot;
  }
}

// The cookies of the cream drops, and the shells of the macarons.
const Pops kPops[] = {
    {"Level6", Level6::Decorating::kCookies, {1, 2, 3, 4, 5, 6}},
    {"Level7", Level7::Decorating::kShells, {2, 3, 4, 5, 6, 1}},
};

// The level's name becomes part of the test's name, where GoogleTest accepts no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Levels, SixSlotPopTest, testing::ValuesIn(kPops),
                         [](const auto& info) { return std::string(info.param.level); });

INSTANTIATE_TEST_SUITE_P(Levels, DecorationPagesTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
