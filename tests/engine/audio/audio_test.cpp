/*
 * Plays sounds through AudioSource components in two ways. AudioTest looks at a record of the
 * clips that were heard or missing, and time passes by RunSeconds. SpeakerTest adds a real mixer
 * that writes its samples to a file in real time, so it is polled until the expected sound or
 * silence appears.
 */
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_record.h"
#include "engine/audio/speaker.h"
#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/storage/temporary_folder.h"
#include "support/engine_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kBeep = "fixtures/audio/beep";
const std::string kHum = "fixtures/audio/hum";

class AudioTest : public EngineTest {
 protected:
  Ref<AudioSource> Source(const std::string& fields) {
    return Load("- sound: {AudioSource: " + fields + "}")->Get<AudioSource>();
  }

  const float length = AudioClip::Find(kBeep).Length();
};

TEST_F(AudioTest, DelayPauseAndEndFollowTheEnginesClockEvenAtTimeScaleZero) {
  Clock::SetTimeScale(0);
  const auto source = Source("{clip: " + kBeep + ", delay: 1}");
  RunSeconds(0.9f);
  // Waiting out the delay counts as playing, though nothing is heard yet.
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_THAT(Sounds().heard, IsEmpty());
  RunSeconds(0.2f);
  EXPECT_THAT(Sounds().heard, ElementsAre(kBeep));

  source->Pause();
  RunSeconds(3);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  // 0.1 seconds were played before the pause, and the 3 paused seconds do not count. This run
  // stops 0.05 short of the clip's end, the next goes 0.05 past it.
  RunSeconds(length - 0.15f);
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ALoopPlaysWhileActiveAndFinishesItsLapWhenNoLongerLooping) {
  const auto source = Source("{clip: " + kBeep + ", loop: true}");
  source->GetNode()->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  source->GetNode()->SetActive(true);
  RunSeconds(3.5f * length);
  // The fourth lap is half done, so 0.6 of a length carries it just past its end, to 4.1 lengths.
  source->loop = false;
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.6f * length);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, NothingIsHeardWhileMuted) {
  SetListenerVolume(0);
  Source(kBeep);
  RunFrames(2);
  EXPECT_THAT(Sounds().heard, IsEmpty());
}

TEST_F(AudioTest, AnUnknownSoundIsNoneInCodeAndAnErrorInAScene) {
  EXPECT_FALSE(AudioClip::Find("vocal/nothing"));
  EXPECT_THAT(Sounds().missing, ElementsAre("vocal/nothing"));
  EXPECT_THAT([&] { Source("vocal/nothing"); }, testing::ThrowsMessage<GameError>(HasSubstr("test.yaml:1")));
}

TEST_F(AudioTest, ALevelsNumberedLinesAreItsOwnAndUnknownElsewhere) {
  LoadScene("Level1");
  RunFrames(1);
  const AudioClip line = AudioClip::Find("vocal/4");
  // The path stays as asked for; only the file shows that the level's own folder was used.
  EXPECT_EQ(line.Path(), "vocal/4");
  EXPECT_THAT(line.File().string(), testing::EndsWith("sounds/level1/vocal/4.ogg"));
  EXPECT_TRUE(AudioClip::Find("vocal/award6")) << "shared lines are heard in every scene";

  LoadScene("MapPage");
  RunFrames(1);
  EXPECT_FALSE(AudioClip::Find("vocal/4"));
}

/// With a real mixer, whose device is a file.
class SpeakerTest : public AudioTest {
 protected:
  // SDL reads these variables when audio is opened, so they must be set before the speaker is
  // made.
  SpeakerTest() {
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), true);
    speaker.emplace();
  }

  // Tries for about 5 seconds of real time, 500 times 10 milliseconds, since the mixer does not
  // follow the engine's clock.
  static bool Eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 500; ++tries) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  bool IsSounding() const {
    const std::string samples = ReadFile(output_).value_or("");
    // Looks at the last 2000 bytes, or at the whole file if it is shorter; silence is written as
    // zero bytes. An empty or missing file counts as silent.
    const size_t lastMoment = samples.size() - std::min<size_t>(samples.size(), 2000);
    return samples.find_first_not_of('\0', lastMoment) != std::string::npos;
  }

  bool StartsSounding() const {
    return Eventually([this] { return IsSounding(); });
  }
  bool FallsSilent() const {
    return Eventually([this] { return !IsSounding(); });
  }

 private:
  // Declared before the speaker and so destroyed after it, which keeps the folder in place while
  // the mixer writes.
  TemporaryFolder folder_;
  std::filesystem::path output_ = folder_.Path() / "output.raw";

 protected:
  std::optional<Speaker> speaker;
};

TEST_F(SpeakerTest, DecodedAndStreamedSoundsReachTheDeviceAndObeyPauseVolumeAndStop) {
  for (const std::string& clip : {kBeep, kHum}) {
    SCOPED_TRACE(clip);
    const auto source = Source("{clip: " + clip + ", loop: true}");
    EXPECT_TRUE(StartsSounding());
    source->Pause();
    EXPECT_TRUE(FallsSilent());
    source->Play();
    EXPECT_TRUE(StartsSounding());
    SetListenerVolume(0);
    RunFrames();
    EXPECT_TRUE(FallsSilent());
    SetListenerVolume(1);
    RunFrames();
    EXPECT_TRUE(StartsSounding());
    source->Stop();
    EXPECT_TRUE(FallsSilent());
  }
}

TEST_F(SpeakerTest, ADamagedSoundIsLogged) {
  Speaker::Start({.file = AssetPath("sounds/index.tsv")});
  std::vector<std::string> errors;
  // The failure may turn up some time after Start, so it is asked for repeatedly; the loop ends
  // with the first batch of errors that is not empty.
  Eventually([&] {
    speaker->LogFailures();
    return !(errors = TakeErrors()).empty();
  });
  EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot play")));
}

TEST_F(SpeakerTest, WithoutADeviceTheSoundsAreDroppedAndTheSilenceIsWarnedOfOnce) {
  speaker.reset();
  setenv("SDL_AUDIODRIVER", "none such", true);
  std::vector<std::pair<LogLevel, std::string>> logged;
  SetLogSink([&](LogLevel level, std::string_view line) { logged.emplace_back(level, line); });
  speaker.emplace();
  const auto source = Source("{clip: " + kBeep + ", loop: true}");
  RunFrames();
  EXPECT_TRUE(Eventually([&] {
    speaker->LogFailures();
    return !logged.empty();
  }));
  source->Stop();
  // Stopped and closed before the check, so that a second warning on the way out would be caught.
  speaker.reset();
  EXPECT_THAT(logged, ElementsAre(testing::Pair(LogLevel::Warning, HasSubstr("the game is silent"))));
}

}  // namespace
