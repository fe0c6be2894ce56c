/*
 * Checks how YAML scenes are wired to components: messages by name, event bindings, references,
 * clones, loops and definitions. Bell is a component made for these tests and registered by the
 * COMPONENT block; its methods write what they were called with to heard. Comparing that text
 * after an event or message checks both the chosen overload and the order of calls.
 */
#include "engine/scene/wiring.h"

#include "engine/scene/event_bus.h"
#include "support/engine_fixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Bell : public Component {
 public:
  void Ring() { heard += "ring "; }
  void Say(std::string word) { heard += word + " "; }
  void Greet(NodeRef node) { heard += node->name + " "; }

  std::string heard;
  std::string tone;
  int size = 0;
  Ref<Bell> twin;
  Event<NodeRef> onPulled;
};

COMPONENT(Bell, Component) {
  FIELD(tone, size, twin, onPulled);
  METHOD(Ring, Say, Greet);
  // With these two, Ring has three forms: without an argument, with a count and with another Bell.
  wiring.Method("Ring", [](Bell& bell, int times) { bell.heard += std::to_string(times) + " rings "; });
  wiring.Method("Ring", [](Bell& bell, Ref<Bell> other) { bell.heard += other->tone + " "; });
  // Lets a scene write Bell: low for Bell: {tone: low}.
  wiring.Shorthand("tone");
}

class WiringTest : public EngineTest {
 protected:
  Ref<Bell> BellAt(std::string_view path) { return At(path)->Get<Bell>(); }
};

TEST_F(WiringTest, AMessagePicksItsOverloadByType) {
  const NodeRef node = Load("- a: {Bell: {enabled: false, tone: low}}");
  node->Send("Ring", 3);
  node->Send("Ring", BellAt("a"));
  // Text fits neither argument form, so the plain Ring is called. Greet has no plain form, so the
  // number sent to it below is refused. The Bell is disabled throughout and still gets its
  // messages.
  node->Send("Ring", "no overload takes text");
  EXPECT_EQ(BellAt("a")->heard, "3 rings low ring ");
  EXPECT_FALSE(node->Send("Greet", 1));
  node->SendRequired("Knock");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Knock")));
}

TEST_F(WiringTest, SceneBindingsOutliveRemoveAllListeners) {
  Load(R"(
- a: {Bell: {onPulled: [b.Ring, b.Greet, b.Say(hello), b.Ring(2), b.SetActive(false)]}}
- b: {Bell: }
)");
  BellAt("a")->onPulled.Add(BellAt("b")->Bind(&Bell::Greet));
  // Only the listener added in code goes. Were it kept, "a " would be heard twice.
  BellAt("a")->onPulled.RemoveAllListeners();
  BellAt("a")->onPulled(At("a"));
  EXPECT_EQ(BellAt("b")->heard, "ring a hello 2 rings ");
  EXPECT_FALSE(At("b")->IsActive());
}

TEST_F(WiringTest, ListenersMayChangeTheListAndDieWithTheirOwner) {
  const auto owner = Node::Create("owner")->Add<Component>();
  std::string trace;
  EventBus::Add<int>("tick", owner->Bind([&](int n) { trace += std::to_string(n); }));
  EventBus::Dispatch("tick", 1);
  Destroy(owner);
  RunFrames();
  // Clearing the list inside a dispatch does not cut that dispatch short, so "last" is still added
  // for 2. For 3 no listener is left.
  EventBus::Add<int>("tick", Unowned([] { EventBus::Clear(); }));
  EventBus::Add<int>("tick", Unowned([&] { trace += "last"; }));
  EventBus::Dispatch("tick", 2);
  EventBus::Dispatch("tick", 3);
  EXPECT_EQ(trace, "1last");

  // The action replaces itself while it runs, so CallOnce must not clear the new one along with
  // the old.
  Action slot = Unowned([&] { slot = Unowned([] {}); });
  slot.CallOnce();
  EXPECT_TRUE(slot);
}

TEST_F(WiringTest, ACloneIsWiredToItselfInsideAndToTheSameOutside) {
  const NodeRef source = Load(R"(
- tower: {Bell: {size: 4, twin: small, onPulled: [small.Ring, far.Ring]}, children: [small: {Bell: }]}
- far: {Bell: }
)");
  const NodeRef copy = Clone(source);
  const auto bell = copy->Get<Bell>();
  // The binding to small now leads to the copy's own child, while far, outside the copied tree, is
  // shared with the source.
  bell->onPulled(copy);
  EXPECT_EQ(bell->size, 4);
  EXPECT_EQ(bell->twin->GetNode(), copy->Child(0));
  EXPECT_EQ(bell->twin->heard, "ring ");
  EXPECT_EQ(BellAt("tower/small")->heard, "");
  EXPECT_EQ(BellAt("far")->heard, "ring ");
}

TEST_F(WiringTest, LoopsDefinitionsAndAmendmentsExpand) {
  // n and at advance together, so n = 2 goes with [3, 4]. The parentheses in $(n) keep the x out
  // of the variable's name. The later of the two amendments to bell1x wins. In the last item for,
  // include and define are plain node names.
  Load(R"(
- define: hung
  as: {defaults: {size: 9}, Bell: {size: $size, twin: clapper}, children: [clapper: {Bell: }]}
- for: {n: 1..2, at: [[1, 2], [3, 4]]}
  do: [bell$(n)x: {from: hung, at: $at, Bell: tone$n}]
- big: {from: hung, with: {size: 20}}
- +bell2x/clapper: {tag: loose}
- +bell1x: {Bell: {tone: high}}
- +bell1x: {Bell: low}
- for: {children: [include: , define: {}]}
)");
  EXPECT_EQ(At("bell2x")->Position(), Vec3(3, 4, 0));
  EXPECT_EQ(BellAt("bell2x")->tone, "tone2");
  EXPECT_EQ(BellAt("bell1x")->tone, "low");
  EXPECT_EQ(BellAt("bell2x")->size, 9);
  EXPECT_EQ(BellAt("bell2x")->twin->GetNode(), FindWithTag("loose"));
  EXPECT_EQ(BellAt("big")->size, 20);
  EXPECT_TRUE(At("for/include") && At("for/define"));
  EXPECT_FALSE(FindNode("") || FindWithTag(""));
}

TEST_F(WiringTest, AFaultySceneNamesItsLineAndLeavesNothing) {
  const std::pair<std::string, std::string> faults[] = {
      {"- b: {Gong: }", "Gong"},
      {"- b: {Bell: {weight: 1}}", "weight"},
      {"- b: {Bell: {size: big}}", "big"},
      {"- b: {Bell: {twin: nobody}}", "nobody"},
      {"- b: {Bell: {twin: a}}", "has no Bell"},
      {"- b: {Bell: {onPulled: self.Knock}}", "Knock"},
      {"- b: {Bell: {onPulled: self.Say}}", "Say"},
      {"- b: {at: [1]}", "[x, y]"},
      {"- b: {tag: x, tag: y}", "twice"},
      {"- b$n", "$n"},
      {"- +b: {}", "amend"},
      {"- include: nowhere", "nowhere"},
      {"- {define: loop, as: {from: loop}}\n- b: {from: loop}", "itself"},
      {"- b: &loop {children: [c: *loop]}", "itself"},
      {"- a/b: {}", "+a/b"},
      {"- b: {with: {n: 1}}", "from"},
      {"- b: {Tween: {fade: 0}}", "colour"},
      {"- b: {Rig: {play: dance}}", "dance"},
      {"--- [b]", "one document"},
      {"- b: ]", ""},
  };
  for (const auto& [text, complaint] : faults) {
    const std::string yaml = "- a\n" + text;
    EXPECT_THAT([&] { Load(yaml); }, testing::ThrowsMessage<GameError>(
                                         testing::AllOf(HasSubstr("test.yaml:2:"), HasSubstr(complaint))));
    EXPECT_FALSE(At("a")) << text;
  }
}

}  // namespace
