// Level 7's decoration pages, in the scene that plays them alone: every icon of every page ends its pick
// with its own look on every slot of its page, which a play script would take long to show.

#include "engine/rig/rig.h"
#include "level_framework/base_game_ui_controller.h"
#include "level_framework/base_game_view_controller.h"
#include "levels/level7/decorating.h"
#include "shell/block_layer.h"
#include "support/engine_fixture.h"

namespace {

// One decoration page: how many icons it has, the rig slots that each icon changes, and the
// routine that a pick starts. Icons are numbered from 1 in their node names, as in icon_stand_1.
struct Page {
  const char* name;
  int icons;
  std::vector<std::string> slots;
  Routine (Level7::Decorating::*pick)(NodeRef);
};

void PrintTo(const Page& page, std::ostream* out) { *out << page.name; }

const Page kPages[] = {
    {"stand", 9, {"stand_1"}, &Level7::Decorating::OnChangeStand},
    {"others", 9, {"others1_0", "others2_0", "others3_0"}, &Level7::Decorating::OnChangeOthers},
    {"color",
     15,
     {"color1_0", "color2_0", "color3_0", "color4_0", "color5_0", "color6_0"},
     &Level7::Decorating::OnChangeColor},
};

class MacaronPagesTest : public EngineTest, public testing::WithParamInterface<Page> {
 protected:
  MacaronPagesTest() {
    LoadScene("MacaronPages");
    // Gives the scene time to settle before the first pick.
    RunSeconds(3);
    view = At("GameView")->Get<BaseGameViewController>();
    pages = At("GameView")->Get<Level7::Decorating>();
  }

  Ref<BaseGameViewController> view;
  Ref<Level7::Decorating> pages;
};

TEST_P(MacaronPagesTest, EveryIconEndsItsPickWithItsLookOnEverySlotOfThePage) {
  const Page& page = GetParam();
  const Ref<Rig> treat = At("lv7dec")->Get<Rig>();
  // The picks follow one another in the same scene, so each look must also replace the one before
  // it.
  for (int icon = 1; icon <= page.icons; ++icon) {
    // The member pointer needs a plain pointer on its left, which is fetched from the Ref by
    // calling its arrow operator.
    pages->StartRoutine((pages.operator->()->*page.pick)(At(fmt::format("icon_{}_{}", page.name, icon))));
    RunSeconds(2.5f);
    // A block layer left behind would keep the next pick from being made by touch.
    EXPECT_FALSE(FindComponent<BlockLayer>()) << "icon " << icon << " still holds the screen";
    EXPECT_TRUE(view->ui->btnNext->IsActive()) << "icon " << icon;
    for (const std::string& slot : page.slots) {
      const Ref<Slot> shown = treat->FindSlot(slot);
      // Icons count from 1 but displays from 0: icon_color_15 must show display 14 on all six
      // colour slots.
      EXPECT_EQ(shown->DisplayIndex(), icon - 1) << slot << ", icon " << icon;
      // The shown picture must also have come to its full size by the time the pick ends, within a
      // hundredth.
      EXPECT_NEAR(shown->GetNode()->Child(icon - 1)->LocalScale().x, 1, 0.01f) << slot << ", icon " << icon;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, MacaronPagesTest, testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
