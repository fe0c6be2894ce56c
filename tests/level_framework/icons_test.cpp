/*
 * Flies the icon to a prop in several ways and checks that each flight ends alike, that a new
 * flight cancels the one before, and how tool icons are bound to handlers.
 */
#include "engine/scene/wiring.h"
#include "input/ui_touch_scale.h"
#include "level_framework/controller_fixture.h"
#include "tools/tool_icon_button.h"

namespace {

using IconFlightTest = ControllerTest;

TEST_F(IconFlightTest, EveryFlightLandsCallsBackAndParksTheIcon) {
  const NodeRef icon = At("left");
  // Each entry pairs a flight with the point where iconD must stand right after the call. The
  // given icon, left, is at (-2, 1), so ReplaceIcon2 starts one unit above it.
  const std::pair<std::function<void()>, Vec2> flights[] = {
      {[&] { view->ReplaceIcon("topping", Counted(), icon); }, {-5, 0}},
      {[&] { view->ReplaceIcon2("topping", Counted(), icon); }, {-2, 2}},
      {[&] { view->ReplaceIconFromUpColor("topping", Counted()); }, {0, 3}},
      {[&] { view->bi = 1, view->ReplaceIcon("topping", Counted(), icon); }, {-2, 1}},
      {[&] { view->ReplaceIconCup("topping", Counted()); }, {0, -6}},
  };
  for (const auto& [fly, start] : flights) {
    // Hidden again before each flight, so that finding it active afterwards is this flight's
    // doing.
    At("topping")->SetActive(false);
    fly();
    EXPECT_THAT(At("iconD"), IsAt(start.x, start.y));
    RunSeconds(2);
    EXPECT_EQ(std::exchange(calls, 0), 1);
    EXPECT_TRUE(At("topping")->IsActive());
    EXPECT_THAT(At("iconD"), IsAt(-10, 0));
    EXPECT_EQ(At("iconD")->LocalScale(), Vec2(0.5f));
  }
}

TEST_F(IconFlightTest, ANewFlightEndsTheOldOneAndItsShake) {
  view->ReplaceIcon2("topping");
  RunSeconds(0.8f);
  // Makes sure that a shake is under way; otherwise the next flight would have nothing to end.
  ASSERT_NE(view->dec->LocalScale(), Vec2(1));

  view->ReplaceIcon2("topping", Counted());
  RunSeconds(0.2f);
  EXPECT_EQ(view->dec->LocalScale(), Vec2(1));

  view->ReplaceIcon2("topping", {}, {}, 2);
  RunSeconds(0.8f);
  // The second flight had the counter, but the third replaced it before it landed, so its callback
  // must not run.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(view->dec->LocalScale(), Vec2(1));
}

struct IconEars : Component {
  std::vector<std::string> heard;
  void OnClickHats(NodeRef icon) { heard.push_back(icon->name); }
};
COMPONENT(IconEars, Component) { METHOD(OnClickHats); }

TEST_F(IconFlightTest, IconsAreBoundUpToTheFirstThatHasNoTouch) {
  const auto ears = view->GetNode()->Add<IconEars>();
  const NodeRef hats = Load(R"(
- Hats:
    children:
      - cap: {ToolIconButton: {}, UITouchScale: {}}
      - crown: {ToolIconButton: {}}
      - bow: {ToolIconButton: {}, UITouchScale: {}})");
  view->ToolIconAddFun(hats);
  view->ExtraToolIconsAddFun(hats, "OnClickHats");
  for (const auto& touch : hats->GetAllInChildren<UITouchScale>()) touch->onTouchClick();
  At("crown")->Get<ToolIconButton>()->onClickEvent();
  // The touches of cap and bow are both fired, but binding stops at crown, which has no
  // UITouchScale, so bow stays unheard. crown is heard through its own onClickEvent.
  EXPECT_THAT(ears->heard, testing::ElementsAre("cap", "crown"));
}

}  // namespace
