/*
 * Plays clips on a rig loaded from scene text and checks what they do to nodes, slots, colours and
 * callbacks as frames pass. The fixture loads the puppet and keeps handles to its rig, left arm
 * and mouth slot; a test then starts or queues clips, advances time and compares the pose, or the
 * words its callbacks pushed into the shared notes. Sixty frames make a second, so frame counts
 * pin events to the exact frame. Two tests load small scenes of their own, for clips merged from
 * two sources and for clips refused while loading.
 */
#include "engine/rig/rig.h"

#include "engine/scene/wiring.h"
#include "support/engine_fixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

struct PuppetPaint : Component, Tintable {
  Color color;
  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }
};

COMPONENT(PuppetPaint, Component) {
  wiring.SceneName("PuppetPaint");
  FIELD(color);
}

// Clip values are relative to the rest pose: x adds and scale multiplies. The left arm rests at x
// 1 and scale 2, so a quarter of the way through reach it has x 1 + 0.5 = 1.5 and scale 2 * 1.5 =
// 3. A bare "arm" drives both arms, while "right/arm" picks one.
constexpr char kPuppet[] = R"(
- puppet:
    Rig:
      clips:
        reach:
          arm: {x: {1: [2, Linear]}, scale: {1: [3, Linear]}}
          mouth: {show: {0.5: open}}
        sway:
          loop: true
          arm: {rotate: {0.2: [20, Linear], 0.4: [0, Linear]}}
        both:
          with: [sway]
          length: 1
          right/arm: {rotate: 5, alpha: {1: [0, Linear]}, color: "#ff0000"}
        cue: {length: 1, events: {0.5: star.SetActive(true)}}
        quit: {events: {0.5: self.Stop}}
    children:
      - left: {children: [arm: {at: [1, 0], scale: 2}]}
      - right: {children: [arm: {PuppetPaint: {}}]}
      - star: {active: false}
      - mouth:
          Slot: shut
          children: [open: {PuppetPaint: {color: [1, 0.5, 1, 0.5]}}, shut]
)";

class RigTest : public EngineTest {
 protected:
  // Member initialisers run before this body, so the puppet is loaded by the time this first frame
  // passes.
  RigTest() { RunFrames(); }

  Action Note(std::string word) {
    return Unowned([this, word] { notes.push_back(word); });
  }

  // Must stay ahead of arm and mouth: members are initialised in the order of declaration, and
  // both are looked up in the puppet loaded here.
  Ref<Rig> rig = Load(kPuppet)->Get<Rig>();
  NodeRef arm = At("left/arm");
  Ref<Slot> mouth = rig->FindSlot("mouth");
  std::vector<std::string> notes;
};

TEST_F(RigTest, PosesRelativeToRestAndHoldsTheLastPose) {
  rig->Play("reach");
  RunFrames(15);
  EXPECT_NEAR(arm->LocalPosition().x, 1.5f, 1e-3);
  EXPECT_NEAR(arm->LocalScale().y, 3, 1e-3);
  EXPECT_NEAR(rig->Progress(), 0.25f, 1e-3);
  EXPECT_EQ(mouth->Display(), At("shut"));
  RunSeconds(2);
  EXPECT_FALSE(rig->IsPlaying());
  EXPECT_EQ(arm->LocalPosition().x, 3);
  EXPECT_EQ(At("right/arm")->LocalPosition().x, 2);
  EXPECT_EQ(mouth->Display(), At("open"));
}

TEST_F(RigTest, BlendsBackToRestAndThenLeavesTheChannelToCode) {
  rig->Play("reach");
  RunSeconds(1);
  rig->Play("sway", {.fade = 0.5f});
  RunFrames(15);
  // Half of the 0.5 s fade has passed, so x is midway between the held 3 and the rest value 1. The
  // mouth cannot be blended and is back on its rest display already.
  EXPECT_NEAR(arm->LocalPosition().x, 2, 1e-3);
  EXPECT_EQ(mouth->Display(), At("shut"));
  RunSeconds(1);
  EXPECT_EQ(arm->LocalPosition().x, 1);
  // With the fade over and sway not driving x, a position set by code must stay.
  arm->SetLocalPosition({7, 0, 0});
  RunFrames();
  EXPECT_EQ(arm->LocalPosition().x, 7);
}

TEST_F(RigTest, LayersRepeatAtTheirOwnPaceBeneathTheClip) {
  rig->Play("both");
  RunFrames(30);
  // Sway lasts 0.4 s, up to its last key, so after 0.5 s it is 0.1 s into its second pass: 20 *
  // 0.1 / 0.2 = 10 degrees. The right arm gets the clip's own 5 on top of that.
  EXPECT_NEAR(arm->LocalAngle(), 10, 1e-2);
  EXPECT_NEAR(At("right/arm")->LocalAngle(), 15, 1e-2);
  const Color color = At("right/arm")->Get<Tintable>()->GetColor();
  EXPECT_EQ(color.WithAlpha(1), (Color{1, 0, 0, 1}));
  EXPECT_NEAR(color.a, 0.5f, 1e-3);
}

TEST_F(RigTest, CallsBackOnceAtTheEndAndMayChain) {
  rig->onComplete.Add(Unowned([&](std::string clip) { notes.push_back(clip); }));
  rig->PlayOnce("reach", Unowned([&] { rig->Play("sway", {.onEnd = Note("first pass")}); }));
  RunFrames(59);
  EXPECT_THAT(notes, IsEmpty());
  // One frame ends reach, then 48 frames make two passes of sway at 24 frames each. onEnd comes
  // after the first pass only and ahead of onComplete, which is raised for both passes.
  RunFrames(1 + 48);
  EXPECT_THAT(notes, ElementsAre("reach", "first pass", "sway", "sway"));
}

TEST_F(RigTest, ReplacingOrStoppingDropsTheCallbackAndTheQueue) {
  // The last entry does nothing, which leaves quit to stop itself through its own event at 0.5 s.
  // The first two step in at frame 10, well before that.
  const std::function<void()> interruptions[] = {[&] { rig->Play("reach"); }, [&] { rig->PlayAt(-1); },
                                                 [] {}};
  for (const auto& interrupt : interruptions) {
    rig->PlayOnce("quit", Note("quit"));
    rig->Queue("cue", {.onEnd = Note("cue")});
    RunFrames(10);
    interrupt();
    RunSeconds(3);
    EXPECT_THAT(notes, IsEmpty());
  }
}

TEST_F(RigTest, QueuedClipsWaitForThePassAndTheirDelay) {
  rig->Loop("sway");
  rig->Queue("reach", {}, 0.5f);
  rig->Queue("cue");
  // The pass of sway ends at frame 24 and the delay adds 30, so reach starts on frame 54; this
  // stops one frame short. Reach then lasts 60 frames and cue takes over on frame 114.
  RunFrames(24 + 29);
  EXPECT_EQ(rig->CurrentClip()->name, "sway");
  RunFrames(1 + 59);
  EXPECT_EQ(rig->CurrentClip()->name, "reach");
  RunFrames();
  EXPECT_EQ(rig->CurrentClip()->name, "cue");
}

TEST_F(RigTest, EventsComeOnceAPassAtTheRigsSpeed) {
  rig->speed = 2;
  rig->Loop("cue");
  for (int pass = 0; pass < 2; ++pass) {
    // At double speed the event at 0.5 s falls on frame 15 and a pass takes 30 frames. Hiding the
    // star by hand shows that the second pass raises the event anew.
    RunFrames(14);
    EXPECT_FALSE(At("star")->IsActive());
    RunFrames();
    EXPECT_TRUE(At("star")->IsActive());
    At("star")->SetActive(false);
    RunFrames(15);
  }
}

TEST_F(RigTest, ClipsSkipDisabledSlotsAndDestroyedBones) {
  mouth->SetEnabled(false);
  rig->PlayOnce("reach", Note("end"));
  // Losing a driven node must not keep the clip from reaching its end and calling back, nor make a
  // later clip that names the node fail.
  Destroy(arm);
  RunSeconds(1.1f);
  EXPECT_EQ(mouth->Display(), At("shut"));
  EXPECT_THAT(notes, ElementsAre("end"));
  rig->Play("sway");
}

TEST_F(RigTest, ACloneMovesItsOwnNodes) {
  const NodeRef copy = Clone(rig->GetNode());
  EXPECT_EQ(copy->Get<Rig>()->FindSlot("mouth")->Display(), copy->FindDeep("shut"));
  copy->Get<Rig>()->Play("reach");
  copy->Get<Rig>()->Queue("cue");
  RunSeconds(0.5f);
  EXPECT_GT(copy->Find("left/arm")->LocalPosition().x, 1);
  EXPECT_EQ(arm->LocalPosition().x, 1);
  RunSeconds(2);
  EXPECT_TRUE(copy->Find("star")->IsActive());
  EXPECT_FALSE(rig->GetNode()->Find("star")->IsActive());
}

TEST_F(RigTest, ASlotShowsOneDisplayOrNone) {
  EXPECT_FALSE(At("open")->IsActive());
  rig->Show("mouth", 0);
  EXPECT_TRUE(At("open")->IsActive());
  EXPECT_FALSE(At("shut")->IsActive());
  // Showing the display that is already current changes nothing, so a node switched on by hand
  // stays on. Index -1 hides both displays, and 2 is past the last one.
  At("shut")->SetActive(true);
  rig->Show("mouth", 0);
  EXPECT_TRUE(At("shut")->IsActive());
  rig->Show("mouth", -1);
  EXPECT_FALSE(At("open")->IsActive() || At("shut")->IsActive());
  EXPECT_THROW(rig->Show("mouth", 2), GameError);
}

TEST_F(RigTest, ColoursMultiplyAndSurviveAFadeToNothing) {
  const auto open = At("open")->Get<Tintable>();
  mouth->SetAlpha(0.5f);
  // A product with clear cannot be divided back, so the display's own colour has to outlive it.
  // Back at white, alpha is its own 0.5 times the slot's 0.5, which gives 0.25.
  rig->SetColor(kClear);
  EXPECT_EQ(open->GetColor(), kClear);
  rig->SetColor(kWhite);
  EXPECT_EQ(open->GetColor(), (Color{1, 0.5f, 1, 0.25f}));
}

// A level gives a shared rig a few clips of its own: they take the place of the shared ones of their names,
// and may lay the shared ones beneath them.
TEST_F(RigTest, ALaterSourceStandsInForAClipOfTheSameName) {
  const NodeRef root = Load(R"(
- r:
    children: [bone]
    Rig:
      clips:
        - {sip: {bone: {x: {1: 1}}}, rest: {bone: {y: {1: 2}}}, sway: {loop: true, bone: {rotate: {0.5: 10, 1.5: 10}}}}
        - {sip: {with: [sway], length: 2, bone: {x: {1: 3}}}}
)");
  const auto own = root->Get<Rig>();
  // Four definitions make three clips: the later sip replaces the earlier one and keeps its place
  // at the front.
  ASSERT_EQ(own->clips.size(), 3);
  EXPECT_EQ(own->clips[0].name, "sip");
  EXPECT_EQ(own->FindClip("sip")->length, 2);
  own->Play("sip");
  RunSeconds(1.2f);
  const NodeRef bone = root->Find("bone");
  EXPECT_NEAR(bone->LocalPosition().x, 3, 1e-3);
  EXPECT_NEAR(bone->LocalAngle(), 10, 1e-2);
  own->Play("rest");
  RunSeconds(1.1f);
  EXPECT_NEAR(bone->LocalPosition().y, 2, 1e-3);
}

TEST_F(RigTest, FaultyClipsAreRefusedWithTheirLine) {
  // Each clip is pasted into the third line of the scene, hence the ":3:" looked for below. A clip
  // used as a layer may have neither layers nor events of its own, which also refuses a clip that
  // names itself.
  const std::pair<std::string, std::string> cases[] = {
      {"{leg: {x: 1}}", "no node \"leg\""},
      {"{bone: {skew: 1}}", "cannot drive \"skew\""},
      {"{bone: {x: {1: 0, 0.5: 1}}}", "times must rise"},
      {"{bone: {alpha: 0}}", "has no colour"},
      {"{bone: {show: 0}}", "is no slot"},
      {"{slot: {show: 1}}", "no display \"1\""},
      {"{length: 1, bone: {x: {2: 1}}}", "beyond the clip's end"},
      {"{with: [bad]}", "neither layers nor events"},
      {"{with: [missing]}", "no clip \"missing\""},
  };
  for (const auto& [clip, complaint] : cases) {
    const std::string scene =
        "- r:\n    children: [bone, slot: {Slot: 0, children: [a]}]\n    Rig: {clips: {bad: " + clip + "}}";
    EXPECT_THAT([&] { Load(scene); },
                ThrowsMessage<GameError>(testing::AllOf(HasSubstr(":3:"), HasSubstr(complaint))));
  }
}

}  // namespace
