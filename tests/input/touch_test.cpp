/*
 * Drives simulated presses, moves and releases through the touch components and compares what they
 * report with an expected list. Most tests keep a diary: Watch and Note add lines, and TakeDiary
 * hands them over and empties it, so an expectation covers just what happened since the previous
 * take. In the layered tests TouchReceiver turns a message into a line of the form node.message.
 */
#include "engine/render/particles.h"
#include "engine/scene/wiring.h"
#include "input/input_fixture.h"
#include "input/sprite_layer_input_manager.h"
#include "input/sprite_touch.h"
#include "input/trigger_listener.h"
#include "input/ui_touch_scale.h"

class TouchReceiver : public Component {
 public:
  Event<std::string> heard;
};
COMPONENT(TouchReceiver, Component) {
  for (std::string name : {"OnDown", "OnMove", "OnUp", "OnClick", "OnClickNone"}) {
    // The name is captured by value, since the handler runs long after the loop variable is gone.
    wiring.Method(name, [name](TouchReceiver& receiver, SpriteLayerInputManager::TouchEvent) {
      receiver.heard(receiver.GetNode()->name + "." + name);
    });
  }
}

namespace {

class TouchTest : public InputTest {
 protected:
  // Puts a and b at x = -1 and x = 1, so that a press can hit one without the other and a point
  // such as (0, 3) hits neither. Load returns the first node of the text, so manager has to be
  // listed first.
  Ref<SpriteLayerInputManager> LoadLayers() {
    const NodeRef manager = Load(R"(
- manager: {SpriteLayerInputManager: {}, TouchReceiver: {}}
- a: {at: [-1, 0], BoxCollider: {}, TouchReceiver: {}}
- b: {at: [1, 0], BoxCollider: {}, TouchReceiver: {}})");
    for (auto receiver : FindComponents<TouchReceiver>()) {
      receiver->heard.Add(Unowned([this](std::string line) { Note(line); }));
    }
    return manager->Get<SpriteLayerInputManager>();
  }
};

TEST_F(TouchTest, ASpriteIsTouchedOnlyWhereItIsInFront) {
  const auto touch = Load(R"(
- bun: {BoxCollider: {size: [4, 1]}, SpriteTouch: {}}
- lid: {at: [1, 0, -1], BoxCollider: {}})")
                         ->Get<SpriteTouch>();
  Watch(touch->onDown, "down");
  Watch(touch->onClick, "click");
  Watch(touch->onUp, "up");
  // bun spans x from -2 to 2 and lid lies in front of it around x = 1. The first tap therefore
  // goes to lid, and the three lines come from the tap at -1 alone.
  Tap({1, 0});
  Tap({-1, 0});
  EXPECT_EQ(TakeDiary(), (Lines{"down", "click", "up"}));

  Press({-1, 0});
  // A release that falls into the disabled time is not reported then. The lone "up" below still
  // belongs to this press, because the later tap at x = 1 lands on lid.
  touch->SetTouchEnable(false);
  Release();
  EXPECT_EQ(TakeDiary(), Lines{"down"});
  touch->SetTouchEnable(true);
  Tap({1, 0});
  EXPECT_EQ(TakeDiary(), Lines{"up"});
}

TEST_F(TouchTest, ASpriteGrowsUntilThePressEndsAnywhere) {
  const NodeRef bun = Load("- bun: {BoxCollider: {}, SpriteTouchScale: {}}");
  Press({0, 0});
  Carry({3, 3});
  // The pointer is now far outside the sprite, so leaving it must not end the growth; the release
  // does.
  EXPECT_THAT(bun->LocalScale(), IsAt(1.1f, 1.1f));
  Release();
  RunSeconds(0.2f);
  EXPECT_THAT(bun->LocalScale(), IsAt(1, 1));
}

TEST_F(TouchTest, LayeredMessagesReachThePressedNodeAndTheOneUnderThePointer) {
  const auto manager = LoadLayers();
  Press({-1, 0});
  MoveTo({1, 0});
  Release();
  // While the pointer is over a, the pressed node and the one under the pointer are the same, and
  // a gets one OnMove, not two. Over b, each message goes to b first and then to the pressed a. No
  // OnClick comes, since press and release hit different nodes.
  EXPECT_EQ(TakeDiary(), (Lines{"a.OnDown", "a.OnMove", "b.OnMove", "a.OnMove", "b.OnUp", "a.OnUp"}));

  manager->messageReceiver = manager->GetNode();
  Tap({0, 3});
  EXPECT_EQ(TakeDiary(), (Lines{"manager.OnMove", "manager.OnClickNone", "manager.OnUp"}));
}

TEST_F(TouchTest, AMissedReleaseStillEndsALayeredTouch) {
  const auto manager = LoadLayers();
  Press({-1, 0});
  // The manager sees neither the move nor the release. The diary is emptied before it is enabled
  // again, so the line checked is the late OnUp for a.
  manager->SetEnabled(false);
  MoveTo({0, 3});
  Release();
  TakeDiary();
  manager->SetEnabled(true);
  RunFrames(2);
  EXPECT_EQ(TakeDiary(), Lines{"a.OnUp"});
}

TEST_F(TouchTest, ALayeredTouchOutlivesItsPressedNode) {
  LoadLayers();
  Press({-1, 0});
  Destroy(At("a"));
  RunFrames();
  TakeDiary();
  MoveTo({1, 0});
  Release();
  EXPECT_EQ(TakeDiary(), (Lines{"b.OnMove", "b.OnUp"}));
}

TEST_F(TouchTest, AControlSquashesAndReportsUnlessItsButtonIsLocked) {
  LoadUi(R"(
    - free: {scale: 0.8, Rect: {size: [90, 90]}, Image: {}, UITouchScale: {}}
    - locked: {at: [200, 0], Rect: {size: [90, 90]}, Image: {}, UITouchScale: {}, Button: {interactable: false}})");
  for (auto touch : FindComponents<UITouchScale>()) Watch(touch->onTouchClick, touch->GetNode()->name);
  // A canvas unit is a hundredth of a world unit, so this tap hits locked, which stands at 200.
  Tap({2, 0});
  Tap({0, 0});
  RunFrames(5);
  // Five frames after the tap the control is 0.14 wider and 0.14 flatter than its own scale of
  // 0.8, and that scale, not 1, is what it returns to.
  EXPECT_THAT(At("free")->LocalScale(), IsAt(0.94f, 0.66f));
  RunSeconds(0.5f);
  EXPECT_THAT(At("free")->LocalScale(), IsAt(0.8f, 0.8f));
  EXPECT_THAT(At("locked")->LocalScale(), IsAt(1, 1));
  EXPECT_EQ(TakeDiary(), Lines{"free"});
}

TEST_F(TouchTest, ATriggerListenerHearsListedCollidersEnterOnce) {
  const auto listener = Load(R"(
- bowl:
    BoxCollider: {isTrigger: true}
    TriggerListener: {targetListenColliders: [egg], triggerOnce: true}
    TriggerTarget: {}
- egg: {at: [3, 0], CircleCollider: {}, Body: {gravityScale: 0}}
- stranger: {at: [-3, 0], CircleCollider: {}, Body: {gravityScale: 0}})")
                            ->Get<TriggerListener>();
  Watch(listener->callBack.onTriggerEnter2D, "enter");
  Watch(listener->callBack2O.onTriggerExit2D, "exit");
  int contacts = 0;
  listener->Sibling<TriggerTarget>()->OnTriggerEnter.Add(Unowned([&] { ++contacts; }));
  for (const char* name : {"egg", "stranger", "egg"}) {
    const Vec2 home = At(name)->Position();
    for (Vec2 position : {Vec2(0), home}) {
      // Moves the collider into the bowl and then home again, with two frames each time for the
      // contact to be noticed.
      At(name)->SetPositionXY(position);
      RunFrames(2);
    }
  }
  // egg enters twice and leaves twice. triggerOnce holds back the second "enter" but not the
  // second "exit", and stranger is missing from the listened colliders, so it adds no line.
  EXPECT_EQ(TakeDiary(), (Lines{"enter", "exit", "exit"}));
  EXPECT_EQ(contacts, 3) << "a plain target hears every one";
}

TEST_F(TouchTest, ABarredControlPuffs) {
  LoadUi(R"(
    - barrier:
        Rect: {size: [90, 90]}
        Image: {}
        UITouchScale: {onTouchDown: barrier.OnDownBarrier}
        children: [puff: {Particles: {burst: 3, pictures: [ui/hints/hand]}}])");
  ASSERT_FALSE(At("puff")->Get<Particles>()->IsPlaying());
  Tap({0, 0});
  EXPECT_TRUE(At("puff")->Get<Particles>()->IsPlaying());
}

}  // namespace
