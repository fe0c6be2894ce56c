/*
 * Moves and presses the pointer over a canvas and checks which nodes hear press, drag and hover
 * events, and which node a point hits. The listener components append "node.event " to one shared
 * string, so a single comparison covers both the receivers and their order. Heard returns that
 * string and empties it, which lets one test check several gestures in turn.
 */
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointer_routing.h"
#include "engine/ui/pressable.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace {

std::string heard;

struct Listener : Component {
  void Note(std::string_view what) { heard += fmt::format("{}.{} ", GetNode()->name, what); }
};

struct Presses : Listener, PointerDownHandler, PointerUpHandler, PointerClickHandler {
  void OnPointerDown(PointerEvent&) override { Note("down"); }
  void OnPointerUp(PointerEvent&) override { Note("up"); }
  void OnPointerClick(PointerEvent&) override { Note("click"); }
};

struct Drags : Listener, DragHandler {
  void OnBeginDrag(PointerEvent&) override { Note("begin"); }
  void OnDrag(PointerEvent&) override { Note("drag"); }
  void OnEndDrag(PointerEvent&) override { Note("end"); }
};

struct Hovers : Listener, PointerHoverHandler {
  void OnPointerEnter(PointerEvent&) override { Note("enter"); }
  void OnPointerExit(PointerEvent&) override { Note("exit"); }
};

class UiPointerTest : public UiTest {
 protected:
  UiPointerTest() { heard.clear(); }

  void LoadBar() {
    // The bar spans x from -300 to 300, and its transparent image still takes the pointer. In the
    // middle the face is hit; icon has no image and hears events through its child.
    LoadUi(R"(
      - bar:
          Rect: {size: [600, 200]}
          Image: {color: "#00000000"}
          children: [icon: {children: [face: {Image: fixtures/ui/shapes/disc}]}])");
    At("icon")->Add<Presses>();
  }
  static std::string Heard() { return std::exchange(heard, ""); }
  static std::string NameAt(Vec2 point) { return UiNodeAt(point) ? UiNodeAt(point)->name : "nothing"; }
};

TEST_F(UiPointerTest, APressBubblesToTheNearestRunningHandler) {
  LoadBar();
  At("bar")->Add<Presses>();
  Tap(Px(0, 0));
  EXPECT_EQ(Heard(), "icon.down icon.up icon.click ");
  At("icon")->Get<Presses>()->SetEnabled(false);
  Tap(Px(0, 0));
  EXPECT_EQ(Heard(), "bar.down bar.up bar.click ");
}

TEST_F(UiPointerTest, AClickMayWanderButMustEndOnItsNodeWithTheFocus) {
  LoadBar();
  Press(Px(-40, 0));
  MoveTo(Px(40, 0));
  Release();
  EXPECT_EQ(Heard(), "icon.down icon.up icon.click ");

  Press(Px(0, 0));
  // At 200 the pointer is off the 100 wide disc but still on the bar, so icon gets its up without
  // a click.
  MoveTo(Px(200, 0));
  Release();
  EXPECT_EQ(Heard(), "icon.down icon.up ");

  Press(Px(0, 0));
  InputFeed::SetFocus(false);
  RunFrames();
  EXPECT_EQ(Heard(), "icon.down icon.up ");
}

TEST_F(UiPointerTest, ADragPastTheThresholdTakesThePressOver) {
  LoadBar();
  At("bar")->Add<Drags>();
  Press(Px(0, 0));
  MoveTo(Px(kDragThreshold - 1, 0));
  Release();
  EXPECT_EQ(Heard(), "icon.down icon.up icon.click ");

  Press(Px(0, 0));
  MoveTo(Px(kDragThreshold + 1, 0));
  // Frames without movement add no drag event: the two drags come from the two moves.
  RunFrames(3);
  MoveTo(Px(0, 0));
  Release();
  // The press on icon ends as soon as the bar's drag begins, so a release over icon no longer
  // makes a click.
  EXPECT_EQ(Heard(), "icon.down icon.up bar.begin bar.drag bar.drag bar.end ");
}

TEST_F(UiPointerTest, ADraggedNodeKeepsItsUpAndMayBeDestroyedMidway) {
  LoadBar();
  At("icon")->Add<Drags>();
  Press(Px(0, 0));
  MoveTo(Px(30, 0));
  Release();
  // When the dragged node also holds the press, its up waits for the release and comes before the
  // end.
  EXPECT_EQ(Heard(), "icon.down icon.begin icon.drag icon.up icon.end ");

  Press(Px(0, 0));
  Destroy(At("icon"));
  RunFrames();
  MoveTo(Px(30, 0));
  Release();
  EXPECT_EQ(Heard(), "icon.down ");
}

TEST_F(UiPointerTest, AnAncestorIsNotLeftWhenThePointerMovesBetweenItsParts) {
  LoadBar();
  for (const char* name : {"bar", "icon"}) At(name)->Add<Hovers>();
  // 200 is off the icon but on the bar, and 350 is past the bar's edge at 300.
  for (float x : {0, 200, 350}) MoveTo(Px(x, 0));
  EXPECT_EQ(Heard(), "icon.enter bar.enter icon.exit bar.exit ");
}

TEST_F(UiPointerTest, APressStaysOverTheUiEvenIfItsHandlerHidesIt) {
  struct Shy : Component, PointerDownHandler {
    void OnPointerDown(PointerEvent&) override { GetNode()->SetActive(false); }
  };
  LoadBar();
  At("bar")->Add<Shy>();
  Press(Px(200, 0));
  // The handler has already hidden the bar, but the answer for this press holds until the next
  // frame.
  EXPECT_TRUE(IsPointerOverUi());
  RunFrames();
  EXPECT_FALSE(IsPointerOverUi());
}

TEST_F(UiPointerTest, TheFrontmostGraphicThatCatchesTouchesIsHit) {
  LoadUi(R"(
    - raised: {at: [-300, 0], Canvas: {order: 1}, Image: fixtures/ui/shapes/disc}
    - back: {Rect: stretch, Image: {}}
    - sunk: {Canvas: {layer: Default}, Rect: stretch, Image: {}}
    - later: {at: [-200, 0], Image: fixtures/ui/shapes/disc}
    - ghost: {at: [-100, 0], Image: {picture: fixtures/ui/shapes/disc, catchesTouches: false}}
    - flat: {scale: 0, Image: fixtures/ui/shapes/disc}
    - group: {at: [100, 0], AlphaGroup: {catchesTouches: false}, children: [in: {Image: fixtures/ui/shapes/disc}]}
    - mask: {at: [300, 0], Rect: {size: 20}, ClipMask: {}, children: [cut: {Image: fixtures/ui/shapes/disc}]})");
  // raised wins over its later sibling back by its canvas order. 330 is within the disc of cut but
  // outside its 20 wide mask, and 400 is past the canvas edge at 384.
  const std::pair<float, const char*> cases[] = {{-300, "raised"}, {-200, "later"}, {-100, "back"},
                                                 {0, "back"},      {100, "back"},   {300, "cut"},
                                                 {330, "back"},    {400, "nothing"}};
  for (const auto& [x, name] : cases) EXPECT_EQ(NameAt(Px(x, 0)), name) << x;
}

TEST_F(UiPointerTest, OnlyWhatAPressCanReachAndUseIsPressable) {
  LoadUi(R"(
    - peeking: {at: [0, 200], Image: fixtures/ui/shapes/disc, Button: {}}
    - cover: {at: [30, 200], Image: fixtures/ui/shapes/disc}
    - parked: {at: [600, 0], Image: fixtures/ui/shapes/disc, Button: {}}
    - lock:
        AlphaGroup: {interactable: false}
        children: [locked: {Image: fixtures/ui/shapes/disc, Button: cover.SetActive(false)}])");
  Tap(Px(0, 0));
  EXPECT_TRUE(At("cover")->IsActive());
  const auto pressable = ListPressableUi();
  ASSERT_EQ(pressable.size(), 1);
  // The middle of peeking is under cover, which begins at x = -20, so the point found must lie
  // left of that. parked is off the screen and locked is not interactable.
  EXPECT_EQ(NameAt(pressable[0].point), "peeking");

  // An image with alpha 0 still catches presses.
  Load("- blocker: {Canvas: {layer: Top}, Image: {alpha: 0}, Rect: stretch}");
  EXPECT_THAT(ListPressableUi(), testing::IsEmpty());
}

TEST_F(UiPointerTest, AGroupKeepsOneToggleOn) {
  LoadUi(R"(
    - group:
        ToggleGroup: {}
        children:
          - a: {Image: fixtures/ui/shapes/disc, Toggle: {isOn: true, mark: ring}, children: [ring]}
          - b: {at: [200, 0], Image: fixtures/ui/shapes/disc, Toggle: {}})");
  for (const char* name : {"a", "b"}) {
    At(name)->Get<Toggle>()->onValueChanged.Add(
        Unowned([=](bool on) { heard += fmt::format("{}={} ", name, on); }));
  }
  Tap(Px(200, 0));
  // Tapping the toggle that is already on does nothing while the group has to keep one on.
  Tap(Px(200, 0));
  EXPECT_EQ(Heard(), "a=false b=true ");
  EXPECT_FALSE(At("ring")->IsActive());

  At("group")->Get<ToggleGroup>()->allowSwitchOff = true;
  Tap(Px(200, 0));
  EXPECT_EQ(Heard(), "b=false ");
}

}  // namespace
