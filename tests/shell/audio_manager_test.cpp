/*
 * Drives the shared AudioManager in simulated time and checks what was heard, which sounds are
 * still alive and how often a callback ran. A handle returned by a play call turns false once its
 * sound is gone, so many tests read the handle itself instead of asking the manager. Expected
 * moments come from the half-second beep plus any delay, and the waits stop just short of that
 * moment and then just past it.
 */
#include "shell/audio_manager.h"

#include "engine/audio/sound_record.h"
#include "engine/core/clock.h"
#include "support/engine_fixture.h"

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::IsFalse, testing::IsTrue,
    testing::MatchesRegex, testing::Not;

namespace {

const std::string kBeep = "fixtures/audio/beep";  // 0.5 s
const std::string kHum = "fixtures/audio/hum";

class AudioManagerTest : public EngineTest {
 protected:
  Ref<AudioManager> audio = AudioManager::Instance();
  int calls = 0;
  Action count = Unowned([this] { ++calls; });
};

TEST_F(AudioManagerTest, AnEffectWaitsItsDelayOutlivesTheSceneAndEnds) {
  const auto effect = audio->PlaySoundEffect(kBeep, 1, 1);
  LoadScene("TwoBoxes");
  RunSeconds(0.9f);
  EXPECT_THAT(Sounds().heard, IsEmpty());
  // The first 0.9 s lie inside the 1 s delay. At 1.4 s the beep has begun but ends only at 1.5 s,
  // so the handle still holds; at 1.6 s it must not.
  RunSeconds(0.5f);
  EXPECT_THAT(Sounds().heard, ElementsAre(kBeep));
  EXPECT_TRUE(effect);
  RunSeconds(0.2f);
  EXPECT_FALSE(effect);
}

TEST_F(AudioManagerTest, CallsBackEvenWhenMutedOrStopped) {
  audio->SetVolume(0);
  EXPECT_FALSE(audio->PlaySoundEffect(kBeep));
  // The result is delay plus clip length, 2 + 0.5 = 2.5, even at volume 0, where the plain call
  // yields no effect. StopAll does not cancel the callback, which must fall between 2.4 and 2.6 s.
  EXPECT_FLOAT_EQ(audio->PlaySoundEffectWithCallBack(kBeep, 1, 2, count), 2.5f);
  audio->StopAll();
  RunSeconds(2.4f);
  EXPECT_EQ(calls, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(calls, 1);
}

TEST_F(AudioManagerTest, AMissingSoundIsLoggedAndCallsBackInTheNextFrame) {
  EXPECT_FALSE(audio->PlaySoundEffect("nothing"));
  // For a missing sound the 5 s delay does not count: the result is 0, and the callback waits for
  // the next frame instead of running inside the call.
  EXPECT_EQ(audio->PlaySoundEffectWithCallBack("nowhere", 1, 5, count), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre("Sound not found: nothing", "Sound not found: nowhere"));
  EXPECT_EQ(calls, 0);
  RunFrames();
  EXPECT_EQ(calls, 1);
}

TEST_F(AudioManagerTest, ACallbackDiesWithItsOwner) {
  const auto owner = Node::Create("owner")->Add<Component>();
  // Binding through the owner ties the callback to it, so destroying its node before the beep ends
  // drops the call.
  audio->PlaySoundEffectWithCallBack(kBeep, 1, 0, owner->Bind([this] { ++calls; }));
  Destroy(owner->GetNode());
  RunSeconds(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(AudioManagerTest, EachStopTakesOneEffectByAPartOfItsName) {
  const std::array effects{audio->PlaySoundEffect(kHum), audio->PlaySoundEffect(kBeep),
                           audio->PlaySoundEffect(kBeep), audio->PlaySoundEffect(kBeep)};
  // The fragment matches the three beeps but not the hum. Each call takes one, oldest first, so
  // two calls leave the last beep.
  audio->StopSoundEffect("audio/be");
  audio->StopSoundEffect("audio/be");
  RunFrames();
  EXPECT_THAT(effects, ElementsAre(IsTrue(), IsFalse(), IsFalse(), IsTrue()));
}

TEST_F(AudioManagerTest, APathHasOneTrackWhichEitherKeyStops) {
  const std::string guid = audio->PlayMusic(kHum, 0.5f);
  EXPECT_THAT(guid, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  // Playing a path that already has a track returns the existing GUID and ignores the new volume,
  // which stays 0.5.
  EXPECT_EQ(audio->PlayMusic(kHum, 1), guid);
  EXPECT_EQ(audio->GetMusicByPath(kHum)->volume, 0.5f);
  audio->StopMusicByGUID(guid);
  EXPECT_FALSE(audio->GetMusicByPath(kHum));

  const std::string next = audio->PlayMusic(kHum);
  EXPECT_NE(next, guid);
  audio->StopMusicByPath(kHum);
  EXPECT_FALSE(audio->GetMusicByGUID(next));
}

TEST_F(AudioManagerTest, ATrackThatHasEndedIsDropped) {
  const auto once = audio->GetMusicByGUID(audio->PlayMusic(kBeep, 1, false));
  const auto looped = audio->GetMusicByGUID(audio->PlayMusic(AudioClip::Find(kBeep)));
  RunSeconds(0.6f);
  EXPECT_FALSE(once);
  EXPECT_TRUE(looped);
}

TEST_F(AudioManagerTest, BackgroundMusicPlaysOnUnlessToldToStop) {
  const auto channel = audio->Sibling<AudioSource>();
  audio->PlayBgMusic(kBeep);
  audio->Pause();
  audio->StopAll();
  RunSeconds(1);
  EXPECT_TRUE(channel->IsPlaying());
  audio->StopAll(true);
  EXPECT_FALSE(channel->IsPlaying());
}

TEST_F(AudioManagerTest, ResumeContinuesOnlyWhatWasPausedAndKeepsDelays) {
  const auto playing = audio->PlaySoundEffect(kHum), stopped = audio->PlaySoundEffect(kHum);
  // Stopped before the pause, so the resume must not start it again.
  stopped->Stop();
  audio->PlaySoundEffect(kBeep, 1, 1);
  audio->GetNode()->SendRequired("Pause");
  Clock::SetTimeScale(0);
  // At time scale 0 these two seconds use up none of the beep's 1 s delay; it is heard between 0.9
  // and 1.1 s after the resume.
  RunSeconds(2);
  EXPECT_FALSE(playing->IsPlaying());

  audio->GetNode()->SendRequired("Resume");
  Clock::SetTimeScale(1);
  RunSeconds(0.9f);
  EXPECT_TRUE(playing->IsPlaying());
  EXPECT_FALSE(stopped->IsPlaying());
  EXPECT_THAT(Sounds().heard, Not(Contains(kBeep)));
  RunSeconds(0.2f);
  EXPECT_THAT(Sounds().heard, Contains(kBeep));
}

}  // namespace
