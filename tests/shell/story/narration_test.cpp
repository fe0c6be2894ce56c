/*
 * Checks narration from a single spoken line up to a whole story told from CSV rows. AudioHelper
 * plays the voice and passes its words to the BottomText box, and LevelStoryBase goes through the
 * rows, moving on by itself, by a tap on a node or by the next button. Callbacks push words into
 * one shared list, so both their order and their number are checked. StoryTest builds on the
 * subtitle box of NarrationTest and gives it to both the story and the helper.
 */
#include "engine/scene/event_bus.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/audio_manager.h"
#include "shell/story/audio_helper.h"
#include "shell/story/bottom_text.h"
#include "shell/story/level_story_base.h"
#include "support/engine_fixture.h"

using testing::AllOf, testing::ElementsAre, testing::EndsWith, testing::Gt, testing::IsEmpty, testing::Lt,
    testing::_;

namespace {

const std::string kBeep = "fixtures/audio/beep";  // Half a second.

class NarrationTest : public EngineTest {
 protected:
  NarrationTest() {
    Load(R"(
- include: fixtures/story/parts
- Canvas: {Canvas: {}, children: [subtitles: {from: subtitles}]})");
    box = At("subtitles")->Get<BottomText>();
    RunFrames();
  }

  Action Note(std::string word) {
    return Unowned([this, word] { notes.push_back(word); });
  }
  std::string Words() { return box->bottomText->GetText(); }
  // One source is the manager's own music channel, so it is taken off the count.
  int Voices() { return AudioManager::Instance()->GetNode()->GetAllInChildren<AudioSource>().size() - 1; }

  Ref<BottomText> box;
  Ref<AudioHelper> helper = AudioHelper::Instance();
  std::vector<std::string> notes;
};

TEST_F(NarrationTest, EndsOnceWithItsClipOrAtOnceWithoutOne) {
  // The returned length is the clip's 0.5 s, but the end is reported after a short tail, between
  // 0.75 and 0.85 s. A Skip after that must not report it again.
  EXPECT_NEAR(helper->PlaySoundEffectWithText(kBeep, "Hello", true, Note("spoken")), 0.5f, 0.01f);
  RunSeconds(0.75f);
  EXPECT_EQ(Words(), "Hello");
  EXPECT_THAT(notes, IsEmpty());
  RunSeconds(0.1f);
  helper->Skip();
  // With no clip the callback runs inside the call: no frame passes before the notes are compared.
  EXPECT_EQ(helper->PlaySoundEffectWithText("nothing", "Lost", true, Note("missing")), 0);
  EXPECT_THAT(notes, ElementsAre("spoken", "missing"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Sound not found: nothing"));
}

TEST_F(NarrationTest, NextStopsTheVoiceBeforeItTellsTheListeners) {
  helper->PlaySoundEffectWithText(kBeep, "Hello", true, Note("skipped"));
  box->OnNextClick.Add(Note("next"));
  box->NextClick();
  EXPECT_EQ(Voices(), 0);
  // Had the stopped clip kept its timer, a second "skipped" would turn up within this second.
  RunSeconds(1);
  EXPECT_THAT(notes, ElementsAre("skipped", "next"));
}

TEST_F(NarrationTest, TheSameClipCanBeNarratedAgainMeanwhileOrFromItsCallback) {
  helper->PlaySoundEffectWithText(kBeep, "One", true, Note("one"));
  RunSeconds(0.5f);
  // The first clip has just ended, but its tail is still running. At 1.1 s only "one" is due;
  // "two" follows near 1.3 s and "three" near 2.1 s, before the 2.3 s in all.
  helper->PlaySoundEffectWithText(kBeep, "Two", true, Unowned([this] {
                                    notes.push_back("two");
                                    // Starts the same clip from within its own callback, so the
                                    // helper must be done with the old narration before it calls
                                    // back.
                                    helper->PlaySoundEffectWithText(kBeep, "Three", true, Note("three"));
                                  }));
  EXPECT_EQ(Voices(), 1);
  RunSeconds(0.6f);
  EXPECT_THAT(notes, ElementsAre("one"));
  RunSeconds(1.2f);
  EXPECT_THAT(notes, ElementsAre("one", "two", "three"));
}

TEST_F(NarrationTest, TypesPagesOfWholeLettersAndForgetsThoseOfAHiddenSubtitle) {
  // 129 plain letters and an é of two bytes are 130 letters in 131 bytes. The page holds 130
  // letters, which leaves "z" alone on the next; a cut after 130 bytes would split the é.
  const std::string page = std::string(129, 'a') + "é";
  box->autoShowNext = true;
  // 131 letters in 1.31 s are 0.01 s each, so at 1.45 s the first page is still being typed.
  box->ShowText(page + "z", 1.31f);
  RunSeconds(1.45f);
  EXPECT_THAT(Words().size(), AllOf(Gt(120), Lt(130)));
  RunSeconds(2);
  EXPECT_EQ(Words(), "z");
  EXPECT_EQ(At("next")->LocalScale(), Vec2(1));

  // The hide comes while a second page is waiting; that page must not replace "Short" in the seven
  // seconds below.
  box->ShowText(page + "unread", 5);
  EventBus::Dispatch(BottomText::EVENT_HIDE_TIMELINE_TEXT);
  RunSeconds(1);
  box->ShowText("Short", 0.5f);
  RunSeconds(7);
  EXPECT_EQ(Words(), "Short");
}

TEST_F(NarrationTest, TheScaleStyleGrowsAndShrinksOnEitherSide) {
  box->appearAnimation = BottomText::AppearAniamtion::SCALE;
  box->content->SetLocalScale(0);
  // The false puts the speaker on the other side, where the bubble is mirrored to x scale -1.
  box->ShowText("Hello", 0.5f, false);
  RunSeconds(1.1f);
  EXPECT_EQ(box->content->LocalScale(), Vec2(1));
  EXPECT_EQ(At("bubble")->LocalScale().x, -1);
  EXPECT_NEAR(RectOf(At("head"))->AnchoredPosition().x, 240, 0.01f);
  box->HideTextDelay(1);
  RunSeconds(0.3f);
  EXPECT_EQ(box->content->LocalScale(), Vec2(0));
  // This style hides by scale alone, so the background keeps its full alpha.
  EXPECT_EQ(box->bgImage->color.a, 1);
}

class StoryTest : public NarrationTest {
 protected:
  // Loads a new story, gives it the rows below a header line and starts the dialogue. Counted from
  // 0, column 0 of a row is the side, 3 the voice, 4 the words, 5 the animation clip and 7 the
  // node to tap.
  void Tell(const std::string& rows) {
    story = Load(R"(
- story:
    LevelStoryBase: {}
    children:
      - cat: {scale: 2, Rig: {clips: {purr: {length: 0.2}}}}
      - dog: {scale: 3, Rig: {clips: {bark: {length: 0.2}}}}
      - cake: {CircleCollider: 1, SpriteTouch: {}})")
                ->Get<LevelStoryBase>();
    story->bottomText = helper->bottomText = box;
    story->dialogueCsv.text = "header\n" + rows;
    story->OnStoryEnd.Add(Note("end"));
    RunFrames();
    story->StartRoutine(story->StartDialogue());
  }

  void Tap(std::string_view name) {
    Press(At(name)->Position());
    Release();
  }

  Ref<LevelStoryBase> story;
};

TEST_F(StoryTest, ABadSideLeavesTheLaterLinesOnTheirOwnSides) {
  Tell("Up,,," + kBeep + ",One,purr,,,\nLeft,,," + kBeep + ",Two,bark,,,");
  // The unknown side is logged and the line still plays. The second line must then appear on the
  // left with the dog at its own scale of 3, not 1, and the cat shrunk to 0.
  EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("Up")));
  RunSeconds(2);
  EXPECT_EQ(At("bubble")->LocalScale().x, 1);
  EXPECT_EQ(At("dog")->LocalScale(), Vec2(0));
  Tap("next");
  RunSeconds(2);
  EXPECT_EQ(At("bubble")->LocalScale().x, -1);
  EXPECT_EQ(At("dog")->LocalScale(), Vec2(3));
  EXPECT_EQ(At("cat")->LocalScale(), Vec2(0));
}

TEST_F(StoryTest, NextLeadsOnFromEveryLineThatNothingElseWould) {
  // Each row lacks something that could end its line, such as words, a voice, a clip or the node
  // to tap. Next must still lead to exactly one end.
  const std::string rows[] = {
      ",,,,,purr,,,",
      ",,," + kBeep + ",,purr,,,",
      ",,,no/voice,Hello,purr,,,",
      ",,," + kBeep + ",Hello,purr,,no_node,",
      ",,," + kBeep + ",Hello,no_clip,,cake,",
      ",,,,,no_clip,,cake,",
  };
  for (const std::string& row : rows) {
    Tell(row);
    RunSeconds(2);
    Tap("next");
    // The exchange empties the notes for the next row.
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("end")) << row;
    // The next Tell loads another story whose nodes have the same names, so this one has to go
    // first.
    Destroy(story->GetNode());
    RunSeconds(1);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("no/voice"), EndsWith("no_node"), _));
}

TEST_F(StoryTest, AnEarlyTapDoesNotHideTheNextLineAndANodeServesOnce) {
  Tell(",,,fixtures/story/hello,One,purr,,cake,\n,,," + kBeep + ",Two,purr,,cake,");
  TakeErrors();
  RunSeconds(0.5f);
  // Tapped while the first line is still being told. Six seconds later the second line must still
  // be there, untouched by the hiding of the first. It names the cake again, but a node serves
  // once, so Next ends the story.
  Tap("cake");
  RunSeconds(6);
  EXPECT_EQ(Words(), "Two");
  Tap("next");
  EXPECT_THAT(notes, ElementsAre("end"));
}

}  // namespace
