/*
 * Checks the decoding of story tables and the timing of story sounds. The CSV cases pin down
 * quotes, line ends and blank lines, and the voice reader then gets a table with bad rows, whose
 * errors must be taken or the fixture fails the test. The sound tests build a bell from scene
 * text, step the engine and sample the audio source, so an expected list is a timetable in whole
 * seconds.
 */
#include "shell/story/csv.h"
#include "shell/story/sound_play_time.h"
#include "shell/story/sound_time_line_player.h"
#include "support/engine_fixture.h"

using testing::ElementsAre, testing::FieldsAre, testing::HasSubstr, testing::IsEmpty;

TEST(CsvTest, Decodes) {
  // One empty line between rows vanishes, but two leave a row with one empty field. Rows end at
  // "\n" alone, so a "\r" before it stays in the last field.
  const std::pair<const char*, CSV::Table> cases[] = {
      {"", {}},
      {"a,\"b,c\",d", {{"a", "b,c", "d"}}},
      {"\"say \"\"hi\"\"\nnow\",5\" tin", {{"say \"hi\"\nnow", "5\" tin"}}},
      {"a,b\r\nc,\n", {{"a", "b\r"}, {"c", ""}}},
      {"a,", {{"a", ""}}},
      {"a\n\nb", {{"a"}, {"b"}}},
      {"a\n\n\nb", {{"a"}, {""}, {"b"}}},
      {"a,\"never closed,\n", {{"a", "never closed,\n"}}},
  };
  for (const auto& [text, table] : cases) EXPECT_EQ(CSV::Decode(text), table) << text;
  EXPECT_FALSE(CSV::Decode(std::nullopt));
}

using DialogueTableTest = EngineTest;

TEST_F(DialogueTableTest, ReadsGoodRowsAndSkipsBadOnes) {
  const auto reader = SoundTimeLinePlayer::Instance();
  EXPECT_THAT(reader->ReadVoiceData(""), IsEmpty());

  const auto lines = reader->ReadVoiceData(
      "header\r\n"
      "Left,head,1.5,voice,Hi,wave,rest,cake,\"0.5,ding;2,dong,extra\"\r\n"
      "too,short\r\n"
      ",,soon,,,,,,\r\n"
      ",,,,,,,,ding\r\n"
      "\r\n"
      ",,,,Bye,,,,\r\n");
  // Rows count from 1 with the header included, so "too,short" is row 3. The blank row is dropped
  // without an error.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Row 3"), HasSubstr("Row 4"), HasSubstr("Row 5")));
  // The "extra" after "2,dong" is ignored, and an empty number reads as 0.
  EXPECT_THAT(lines, ElementsAre(FieldsAre("Left", "head", 1.5f, "voice", "Hi", "wave", "rest", "cake",
                                           ElementsAre(FieldsAre(0.5f, "ding"), FieldsAre(2, "dong"))),
                                 FieldsAre("", "", 0, "", "Bye", "", "", "", IsEmpty())));
}

class SoundPlayTimeTest : public EngineTest {
 protected:
  Ref<SoundPlayTime> Bell(const std::string& fields) {
    return Load(
               "- bell: {AudioSource: {playWhileActive: false}, SoundPlayTime: {sound01: "
               "fixtures/audio/beep, " +
               fields + "}}")
        ->Get<SoundPlayTime>();
  }

  /// The whole seconds, of the next eight, just after which the half-second beep is heard.
  std::vector<int> Beeps(Ref<AudioSource> source) {
    std::vector<int> seconds;
    // Samples fall at 0.25, 1.25 and so on, inside a half-second beep that began on the whole
    // second.
    RunSeconds(0.25f);
    for (int second = 0; second < 8; ++second, RunSeconds(1)) {
      if (source->IsPlaying()) seconds.push_back(second);
    }
    return seconds;
  }
};

TEST_F(SoundPlayTimeTest, PlaysOnItsTimetable) {
  // The last value tells whether the component still exists after the run.
  const std::tuple<const char*, std::vector<int>, bool> cases[] = {
      {"waitTime: 2", {2}, false},
      {"playOnAwake: true", {0}, false},
      {"loopCheck: true, loopWaitTime: 3", {1, 4, 7}, true},
      {"loopCheck: true, loopWaitTime: 3, playOnAwake: true", {0, 3, 6}, true},
      {"flag: true", {}, true},
      {"manualPlay: true", {}, true},
  };
  for (const auto& [fields, beeps, stays] : cases) {
    const auto bell = Bell(fields);
    EXPECT_EQ(Beeps(bell->Sibling<AudioSource>()), beeps) << fields;
    EXPECT_EQ(bool(bell), stays) << fields;
  }
}

TEST_F(SoundPlayTimeTest, PlaysOnRequest) {
  const auto bell = Bell("manualPlay: true");
  RunFrames();
  bell->ManualPlay();
  EXPECT_THAT(Beeps(bell->audioSource), ElementsAre(1));
  bell->audioSource->playWhileActive = true;
  bell->ManualPlay();
  // With playWhileActive set, the request sounds at once instead of a second later.
  EXPECT_THAT(Beeps(bell->audioSource), ElementsAre(0));
}
