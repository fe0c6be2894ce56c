/*
 * Checks pop-ups and displays that run on a timer: a countdown text, a ticking clock, a reward
 * wheel, gifts, a story board and a makeup hint. Each test lets a fixed time pass and looks at the
 * state just before and after a change is due. Several also watch the audio manager, because music
 * must stop or return together with what is on screen.
 */
#include "engine/audio/sound_record.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "popups/boards/story_board_popup.h"
#include "popups/count_down/count_down_clock.h"
#include "popups/rewards/finish_reward_pop_up.h"
#include "popups/rewards/present_popup_controller.h"
#include "shell/audio_manager.h"
#include "shell/loading.h"

namespace {

class TimedPopUpTest : public UiTest {
 protected:
  TimedPopUpTest() { Load("- Canvas: {tag: Canvas, Canvas: {}}"); }
};

TEST_F(TimedPopUpTest, TheTextCountsDownAndStaysAtZero) {
  // A speed of 0.5 takes a second off the display every half second, so 10 becomes 9 between 0.25
  // and 0.75 seconds, and zero is reached long before the last check.
  const auto text = Load("- time: {Text: {}, CountDownTime: {starttimer: 10, speed: 0.5}}")->Get<Text>();
  RunSeconds(0.25f);
  EXPECT_EQ(text->GetText(), "00:10");
  RunSeconds(0.5f);
  EXPECT_EQ(text->GetText(), "00:09");
  RunSeconds(8);
  EXPECT_EQ(text->GetText(), "00:00");
}

TEST_F(TimedPopUpTest, TheClockSilencesTheMusicOnlyWhileItTicks) {
  const auto audio = AudioManager::Instance();
  CountDownClock::Show()->StartAnimation();
  RunSeconds(2);
  EXPECT_EQ(audio->BgMusicVolume(), 0);
  EXPECT_TRUE(audio->GetMusicByPath("clock"));
  RunSeconds(3.2f);
  EXPECT_EQ(audio->BgMusicVolume(), 1);
  EXPECT_FALSE(audio->GetMusicByPath("clock"));
}

TEST_F(TimedPopUpTest, AClockThatGoesWithItsSceneGivesTheMusicBack) {
  CountDownClock::Show()->StartAnimation();
  RunSeconds(2);
  // The scene goes away in the middle of the ticking, so the music has to be restored by the
  // clock's removal and not by its last tick.
  LoadScene("LoadingPage");
  RunFrames(2);
  EXPECT_EQ(AudioManager::Instance()->BgMusicVolume(), 1);
  EXPECT_FALSE(AudioManager::Instance()->GetMusicByPath("clock"));
}

TEST_F(TimedPopUpTest, TheWheelHandsOverTheRewardUnderItsPointer) {
  for (int spin = 0; spin < 5; ++spin) {
    const auto wheel = BasePopUp::Show<FinishRewardPopUp>("FinishRewardPopUp");
    RunSeconds(2);
    wheel->OnClickSpin();
    RunSeconds(8.5f);
    // The reward under the pointer is the highest on the wheel. It must stop exactly there, not
    // merely near it, before it is handed over.
    const NodeRef top =
        std::ranges::max(wheel->content->Children(), {}, [](NodeRef n) { return n->Position().y; });
    EXPECT_THAT(top->Position(), IsAt(0, 1.8f));
    RunSeconds(1.5f);
    // The same node is moved under the mask and to the middle, so what is shown is the reward that
    // was pointed at.
    EXPECT_EQ(top->Parent(), wheel->finishMask);
    EXPECT_THAT(top->Position(), IsAt(0, 0));
    // Removes this wheel before the next round opens its own.
    Destroy(wheel->GetNode());
  }
}

TEST_F(TimedPopUpTest, WithNoPresentsTheGiftsLeaveForTheMapUnopened) {
  const NodeRef gifts = Load("- PresentPopup: {from: PresentPopup, PresentPopupController: {datas: []}}");
  RunSeconds(2);
  // With an empty list the gifts shrink away without a tap and the loading of the map is under
  // way.
  EXPECT_EQ(Loading::current->nextScene, "MapPage");
  EXPECT_EQ(gifts->Find("container")->LocalScale(), Vec2(0));
}

TEST_F(TimedPopUpTest, TheStoryBoardCutsItsTrackOffAsItStartsToClose) {
  const auto board =
      StoryBoardPopup::ShowStoyBoard("Reward/slush.png", "home/logo/ribbon.png", "music/map", 2);
  RunSeconds(3.5f);
  EXPECT_TRUE(AudioManager::Instance()->GetMusicByPath("music/map"));
  RunSeconds(0.6f);
  // The board still exists and is only closing, so the track ends with the start of the closing
  // and not with the board's removal.
  EXPECT_TRUE(board->IsClosing());
  EXPECT_FALSE(AudioManager::Instance()->GetMusicByPath("music/map"));
}

TEST_F(TimedPopUpTest, TheMakeupButtonsRestOnceOneIsPressed) {
  LoadScene("MakeupHint");
  RunSeconds(1);
  Tap(At("lipstickbtn")->Position());
  RunSeconds(9);
  // The record covers the test from its start, so the sound must have been absent before the press
  // as well as in the 9 seconds after it.
  EXPECT_FALSE(Sounds().heard.contains("vocal/bounce"));
}

}  // namespace
