/*
 * Checks the panels of the story pages: the talk box, the opening summary with its skip button,
 * the drag hint and the chat view. Most tests open a real scene, let it start and then work on the
 * component found in it; the chat is built from inline text. They look above all at what must not
 * happen after a hide or a skip: a second callback, a sound playing on or an early change of page.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/audio_manager.h"
#include "shell/loading.h"
#include "shell/story/message_view.h"
#include "shell/story/story_page_manager.h"
#include "shell/story/story_ui_controller.h"
#include "shell/story/summary_display_ui.h"
#include "shell/story/talk_ui_controller.h"
#include "support/engine_fixture.h"

using testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::SizeIs;

namespace {

class StoryPanelsTest : public EngineTest {
 protected:
  template <class T>
  Ref<T> Open(std::string_view scene) {
    LoadScene(scene);
    // These frames let the scene's components start before a test uses them.
    RunFrames(3);
    return FindComponent<T>();
  }

  Action Count() {
    return Unowned([this] { ++calls; });
  }

  int calls = 0;
};

TEST_F(StoryPanelsTest, TalkKeepsItsPlaceOnOneSideAndIgnoresNextOnceHidden) {
  const auto talk = Open<TalkUIController>("Talk");
  RunSeconds(1);
  talk->ShowLeft("no/picture.png", "", true);
  RunFrames(2);
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_FALSE(At("leftBg/picture")->Get<Image>()->GetPicture());
  // The left side's missing picture and empty text leave the right text in its place at 307.
  EXPECT_NEAR(RectOf(talk->rightTxt)->AnchoredPosition().x, 307, 0.01f);

  talk->onNext = Count();
  talk->Hide();
  talk->OnClickNext();
  EXPECT_EQ(calls, 0);
}

TEST_F(StoryPanelsTest, SkippingTheOpeningStopsNoOtherSoundAndNeverFinishes) {
  const auto summary = Open<SummaryDisplayUI>("SummaryPage");
  // The listeners wired in the scene are dropped, so that the skip is only counted here and
  // nothing else reacts to it.
  summary->OnSkiped.RemoveAllListeners();
  summary->OnSkiped.Add(Count());
  const auto hum = AudioManager::Instance()->PlaySoundEffect("fixtures/audio/hum");
  summary->Skip();
  summary->Skip();
  // Five more seconds show that the opening does not go on: no further sound is reached and no
  // overlay appears.
  RunSeconds(5);
  EXPECT_TRUE(hum && hum->IsPlaying());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(summary->soundIndex, 0);
  EXPECT_FALSE(Loading::current);
}

TEST_F(StoryPanelsTest, ThePagesOwnSkipButtonTakesOnePressAndThenLeaves) {
  const auto page = Open<StoryPageManager>("SummaryPage");
  EXPECT_FALSE(GamePageManager::gamePageInstance);
  page->ShowSkip();
  // Time for the button to come in before it is pressed.
  RunSeconds(0.6f);
  Press(At("btnSkip")->Position());
  Release();
  // The button stops taking touches with the first press, well before the overlay appears, so a
  // second press in between has no effect.
  EXPECT_FALSE(page->btnSkip->catchesTouches);
  EXPECT_FALSE(Loading::current);
  RunSeconds(0.7f);
  EXPECT_EQ(Loading::current->nextScene, "MapPage");
}

TEST_F(StoryPanelsTest, TheTypingSoundDoesNotFollowThePagesSkipToTheMap) {
  const std::string typing = Open<SummaryDisplayUI>("SummaryPage")->typeSoundPath;
  RunSeconds(3.5f);
  // The typing sound is a music track, found by its path; the page's skip has to end it, or it
  // would still be there two seconds later.
  ASSERT_TRUE(AudioManager::Instance()->GetMusicByPath(typing));
  StoryPageManager::Instance->Skip();
  RunSeconds(2);
  EXPECT_FALSE(AudioManager::Instance()->GetMusicByPath(typing));
}

TEST_F(StoryPanelsTest, ASecondDragHintReplacesTheFirst) {
  const auto ui = Open<StoryUIController>("SummaryPage");
  ui->ShowHandTip({-3, 0, 0}, {-1, 0, 0}, 5);
  RunSeconds(1);
  ui->ShowHandTip({1, 0, 0}, {3, 0, 0}, 0.5f);
  // The first hint would move between -3 and -1 for 5 s, the second moves from 1 to 3. A hand left
  // of 0.99 in any of the 120 frames would mean that the first is still at work.
  for (int frame = 0; frame < 120; ++frame, RunFrames()) ASSERT_GT(ui->handTip->Position().x, 0.99f);
}

TEST_F(StoryPanelsTest, MessagesAreSizedAndScrolledAndOutliveBadRowsAndMissingVoices) {
  const NodeRef chat = Load(R"(
- chat:
    active: false
    MessageView: {handClickTip: hand}
    children:
      - Mask: {Image: {}, UITouchScale: {}, children: [Content: {at: [0, 7], Rect: {size: [600, 164]}}]}
      - hand)");
  const auto view = chat->Get<MessageView>();
  // The header is row 1, so the row starting with a word is 3 and the one with too few fields is
  // 4. Both are logged and passed over, leaving two messages.
  view->messageCsv = {"header\r\n1,no/voice,Hi\r\none,a,b\r\n2\r\n0,fixtures/audio/beep," +
                      std::string(44, 'a')};
  view->OnMessageFinished.Add(Count());
  chat->SetActive(true);
  RunFrames();

  view->OnMessageViewClick();
  RunFrames(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Row 3"), HasSubstr("Row 4"), EndsWith("no/voice")));
  // A 1 in the first column makes a sent message and a 0 a received one. The missing voice does
  // not keep back the text.
  EXPECT_EQ(At("MessageSend")->GetInChildren<Text>()->GetText(), "Hi");
  EXPECT_TRUE(At("hand")->IsActive());

  view->OnMessageViewClick();
  RunSeconds(1);
  EXPECT_EQ(RectOf(At("MessageRecieve"))->Size().y, 112);
  // The long message makes the content taller than its mask, so it scrolls up by 40 from where it
  // began, at 7.
  EXPECT_NEAR(RectOf(At("Content"))->AnchoredPosition().y, 7 + 40, 0.01f);
  EXPECT_EQ(calls, 1);
}

}  // namespace
