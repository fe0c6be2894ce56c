#include "levels/common/decoration_pages.h"

#include "engine/audio/sound_record.h"
#include "engine/scene/wiring.h"
#include "level_framework/base_game_ui_controller.h"
#include "shell/game_page_manager.h"
#include "support/engine_fixture.h"

namespace {

class BarePage : public GamePageManager {
  void Init() override {}
};

/// Pages of hats; a pick is over at once.
class HatPages : public DecorationPages {
 public:
  explicit HatPages(Options options) : DecorationPages("treat", options) {}

  void Begin() { Open(); }
  void Pick(NodeRef icon) { EndPick(BeginPick(icon)); }
};

struct Level {
  const char* name;
  DecorationPages::Options options;
};

void PrintTo(const Level& level, std::ostream* out) { *out << level.name; }

// The levels' manners, with shared sounds for their own voices.
constexpr std::array kVoices{"bounce", "drop_fruit", "mould_in"};
const Level kLevels[] = {
    {"Level1", {.voices = kVoices}},
    {"Level2", {.voices = kVoices, .praiseDelay = 0.1f, .callsPerPraise = 2}},
    {"Level3", {.voices = kVoices, .praiseDelay = 0.1f, .beforeKeepsCount = true, .barOpensWithSlide = true}},
};

class DecorationPagesTest : public EngineTest, public testing::WithParamInterface<Level> {
 protected:
  DecorationPagesTest() {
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

  /// What is heard in the next half second.
  std::set<std::string> Listen() {
    RunSeconds(0.5f);
    return std::exchange(Sounds().heard, {});
  }

  void PickOnPage(const char* page) { pages->Pick(At(fmt::format("icon_{}_1", page))); }

  Ref<BaseGameViewController> view;
  Ref<HatPages> pages;
};

using testing::Contains;

TEST_P(DecorationPagesTest, EachPageSpeaksAsItOpensAndBeforeCountsOnOnlyWhereTheLevelSaysSo) {
  const NodeRef bar = view->ui->bottomSecondBar;
  pages->Begin();
  RunSeconds(0.9f);
  EXPECT_EQ(std::abs(bar->Position().x) < 0.01f, GetParam().options.barOpensWithSlide)
      << "as the treat arrives";
  EXPECT_THAT(Sounds().heard, Contains("vocal/bounce"));
  RunSeconds(1);
  EXPECT_NEAR(bar->Position().x, 0, 0.01f);

  PickOnPage("Hat");
  pages->NexBtnFun();
  EXPECT_THAT(Listen(), Contains("vocal/drop_fruit"));
  PickOnPage("Bow");
  pages->BefBtnFun();
  EXPECT_EQ(view->bi, 0);
  PickOnPage("Hat");
  const bool praised = Listen().contains("edible/award2");
  EXPECT_EQ(praised, GetParam().options.beforeKeepsCount) << "the second pick since Next";
}

TEST_P(DecorationPagesTest, WorkOtherThanAPickIsPraisedEveryTimeAtTheLevelsPace) {
  const int pace = GetParam().options.callsPerPraise;
  for (int call = 1; call <= 30; ++call) {
    pages->PlayZhuangshi2();
    EXPECT_THAT(Listen(), Contains(fmt::format("edible/award{}", call / pace % 15 + 1))) << "call " << call;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, DecorationPagesTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

COMPONENT(BarePage, GamePageManager) {}
