/*
 * Bakes voice lines, effects and tunes from text files and checks the sounds and the index that
 * result: lengths, loudness, repeatable bytes, the joins of loops, and faults with their line. The
 * tests write the sources, bake them, then load the sounds and measure their samples.
 */
#include <map>

#include "bake/sounds/sox.h"
#include "bake_fixture.h"

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

namespace {

/// Two bars, two seconds, with a note that is still sounding at the end.
constexpr char kTune[] = "% sound: tune\nX:1\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\nz E | G c |\n";

class BakeSounds : public BakeFixture {
 protected:
  std::string Bytes(const std::string& name) { return ReadFile(assets / "sounds" / (name + ".ogg")); }
  Wave Heard(const std::string& name) { return LoadWave(assets / "sounds" / (name + ".ogg"), 1); }

  std::map<std::string, double> Index() {
    std::map<std::string, double> seconds;
    for (const std::string& row : Split(ReadFile(assets / "sounds/index.tsv"), "\n")) {
      if (const Words columns = Split(row, "\t"); columns.size() == 2)
        seconds[columns[0]] = std::stod(columns[1]);
    }
    return seconds;
  }

  // Leaves four sounds: vocal/hi and hello share one line, ding is an effect and tune is music.
  // The comment, the blank line and the CRLF endings must add none.
  void WriteOneOfEach() {
    WriteFile(content / "a.voices.tsv",
              "# Greetings\r\n\r\nvocal/hi, hello\tSay \"hello\" to the baker!\r\n");
    WriteFile(content / "a.effects.tsv",
              "ding\tonce\tnotes celesta 0.1 c e + @0.1 -9dB synth 0.3 pinknoise | highpass 900\n");
    WriteFile(content / "a.abc", kTune);
  }
};

TEST_F(BakeSounds, VoiceIsOverEffectsOverMusicAndTheIndexGivesTrueLengths) {
  WriteOneOfEach();
  WriteFile(root / "fixtures/a.effects.tsv", "ding\tonce\tbubbles 0.3 20 400 900\n");
  Bake();
  // Four from the helper and the one under fixtures, whose name gets that prefix and so does not
  // clash with the plain ding.
  EXPECT_THAT(Index(), testing::SizeIs(5));
  EXPECT_TRUE(Index().contains("fixtures/ding"));
  for (const auto& [name, seconds] : Index()) EXPECT_NEAR(Heard(name).Seconds(), seconds, 0.001) << name;
  EXPECT_GT(Heard("hello").LoudnessDb(), Heard("ding").LoudnessDb() + 3);
  EXPECT_GT(Heard("ding").LoudnessDb(), Heard("tune").LoudnessDb() + 3);
}

TEST_F(BakeSounds, AnEditRedoesOneSoundAndACleanBakeGivesTheSameBytes) {
  WriteOneOfEach();
  Bake();
  const std::string first = Bytes("hello") + Bytes("ding") + Bytes("tune");
  // The new line pushes the others down by one, yet only bye is baked.
  WriteFile(content / "a.voices.tsv", "bye\tGoodbye!\n" + ReadFile(content / "a.voices.tsv"));
  EXPECT_EQ(Bake(), 1);

  fs::remove_all(root / "store");
  fs::remove_all(assets);
  Bake();
  EXPECT_TRUE(first == Bytes("hello") + Bytes("ding") + Bytes("tune"));
}

TEST_F(BakeSounds, LoopsAreExactlyAsLongAsWrittenAndTheirEndsRingIntoTheirStarts) {
  WriteFile(content / "a.abc", kTune);
  WriteFile(content / "a.effects.tsv", "hum\tloop 1\t@0.8 synth 0.4 sine 300\n");
  Bake();
  // The tune has four beats at 120 a minute, so 2 seconds. The hum starts at 0.8 and lasts 0.4, so
  // its last 0.2 seconds must wrap round to the start.
  for (const auto& [name, seconds] : std::map<std::string, double>{{"tune", 2}, {"hum", 1}}) {
    Wave wave = Heard(name);
    EXPECT_EQ(wave.samples.size(), wave.SamplesIn(seconds)) << name;
    // Measured before the wave is cut to its first 20 milliseconds. The tune opens with a rest, so
    // sound there can only come from its end.
    const double peakDb = wave.PeakDb();
    wave.samples.resize(wave.SamplesIn(0.02));
    EXPECT_GT(wave.PeakDb(), peakDb - 20) << name;
  }
}

TEST_F(BakeSounds, FaultsAreReportedAtTheirLine) {
  const struct {
    std::string file, text, line, message;
  } kCases[] = {
      {"a.voices.tsv", "#\nhello Hello!", "2", "a tab"},
      {"a.voices.tsv", "hi\tHi!\nhi\tHello!", "2", "defined twice"},
      {"a.voices.tsv", "../hi\tHi!", "1", "cannot name"},
      {"a.effects.tsv", "#\nx\tloop\tsynth 1 sine 300", "2", "loop SECONDS"},
      {"a.effects.tsv", "x\tonce\tsynth 0 sine 300", "1", "not a number"},
      {"a.effects.tsv", "x\tonce\tnotes kazoo 0.1 c", "1", "kazoo"},
      {"a.effects.tsv", "x\tonce\tcrackle 1", "1", "not a sound source"},
      {"a.effects.tsv", "x\tonce\tsynth 1 sine 300 | wobble", "1", "sox failed"},
      {"a.effects.tsv", "x\tonce\tsynth 1 sine 300 | vol 0", "1", "silent"},
      {"a.effects.tsv", "x\tonce +20dB\tsynth 1 whitenoise", "1", "clips"},
      {"a.abc", "X:1\nK:C\nC", "1", "% sound:"},
      {"a.abc", kTune + std::string("C D E | C2 |\n"), "8", "Bar"},
  };
  for (const auto& [file, text, line, message] : kCases) {
    WriteFile(content / file, text);
    EXPECT_THAT(Fault(), AllOf(HasSubstr(file + ":" + line + ":"), HasSubstr(message))) << text;
    // A leftover file would raise its fault again in the next case.
    fs::remove(content / file);
  }
}

}  // namespace
