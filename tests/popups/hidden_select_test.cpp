/*
 * Plays a small hidden object puzzle: taps on scene sprites pass through the input manager to the
 * panel, which marks icons, counts finds and closes when the list is complete. The scene holds the
 * items in one order and the list in the other, so matching by position in the scene would mark
 * the wrong icon.
 */
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "popups/puzzles/hidden_select_ui.h"

using HiddenSelectTest = UiTest;

TEST_F(HiddenSelectTest, ListedItemsGoByTheirListAndCountOnce) {
  Load(R"(
- input: {SpriteLayerInputManager: {messageReceiver: panel}}
- for: {item: [spoon, whisk], x: [-2, 2]}
  do:
    - $item: {at: [$x, 3], Sprite: {}, CircleCollider: 1, DisplaySpriteFrames: {}}
- list: {HiddenContent: {hiddenContent: [whisk, spoon]}}
- twinkle: {Particles: {}}
- Canvas:
    Canvas: {}
    children:
      - panel:
          HiddenSelectUI: {btnPrompt: hint, hiddContent: icons, targetHiddContent: list, hintParticle: twinkle,
                           countText: found, totalText: total}
          children:
            - hint: {Image: ui/buttons/rate, UITouchScale: {}}
            - found: {Text: {}}
            - total: {Text: {}}
            - icons:
                children:
                  - whisk_icon: {children: [whisk_mark: {scale: 0}]}
                  - spoon_icon: {children: [spoon_mark: {scale: 0}]})");
  RunFrames(2);
  Tap({-2, 3});
  // The second tap on the same spot must not raise the count.
  Tap({-2, 3});
  RunSeconds(1);
  EXPECT_FALSE(FindNode("spoon"));
  // A mark starts at scale 0 and grows to 1 when its item is found. The spoon is second in the
  // list, so the second icon gets its mark although the spoon comes first in the scene.
  EXPECT_EQ(At("spoon_mark")->LocalScale(), Vec2(1));
  EXPECT_EQ(At("whisk_mark")->LocalScale(), Vec2(0));
  EXPECT_EQ(At("found")->Get<Text>()->GetText(), "1");
  EXPECT_EQ(At("total")->Get<Text>()->GetText(), "2");

  int finished = 0;
  At("panel")->Get<HiddenSelectUI>()->OnAllFinished.Add(Unowned([&] { ++finished; }));
  // The whisk is the last item, so this tap completes the list: the event fires once and the panel
  // is gone within the wait.
  Tap({2, 3});
  RunSeconds(1.6f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(FindNode("panel"));
}
