#include "engine/storage/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>

#include "engine/core/log.h"
#include "engine/storage/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class PreferencesTest : public testing::Test {
 protected:
  PreferencesTest() {
    SetLogSink([this](LogLevel level, std::string_view line) {
      EXPECT_EQ(level, LogLevel::Warning) << line;
      warnings.emplace_back(line);
    });
    Preferences::Open(file);
  }

  ~PreferencesTest() override {
    Preferences::Reset();
    SetLogSink({});
  }

  void SaveLevel(int level) {
    Preferences::SetInt("level", level);
    ASSERT_TRUE(Preferences::Save());
  }

  TemporaryFolder folder;
  fs::path file = folder.Path() / "new/preferences.txt";
  std::vector<std::string> warnings;
};

TEST_F(PreferencesTest, ValuesComeBackExactlyAndOnlyAsTheirOwnType) {
  const std::string awkward = std::string("\"quoted\" \\ \nend\n\xff") + '\0';
  Preferences::SetInt("end", -7);
  Preferences::SetFloat("a third", 1 / 3.0f);
  Preferences::SetString(awkward, awkward);
  Preferences::SetString("empty", "");
  Preferences::SetInt("deleted", 1);
  ASSERT_TRUE(Preferences::Save());
  Preferences::DeleteKey("deleted");
  ASSERT_TRUE(Preferences::Save());
  Preferences::SetInt("unsaved", 1);

  Preferences::Open(file);
  EXPECT_EQ(Preferences::GetInt("end"), -7);
  EXPECT_EQ(Preferences::GetFloat("a third"), 1 / 3.0f);
  EXPECT_EQ(Preferences::GetString(awkward), awkward);
  EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
  EXPECT_EQ(Preferences::GetFloat("end", 2), 2);
  EXPECT_FALSE(Preferences::HasKey("deleted"));
  EXPECT_FALSE(Preferences::HasKey("unsaved"));
  EXPECT_THAT(warnings, ElementsAre());
}

TEST_F(PreferencesTest, EveryDamagedFileIsSetAsideAndKept) {
  Preferences::SetString("name", "the end");
  SaveLevel(3);
  const std::string whole = Read(file);
  std::vector<std::string> damaged = {"\x89PNG\r\n\x1a", whole + "more", "int \"level\" \"3x\"\nend\n",
                                      "int \"level\" \"99999999999\"\nend\n", "bool \"a\" \"1\"\nend\n"};
  for (size_t length = 0; length + 1 < whole.size(); ++length) damaged.push_back(whole.substr(0, length));

  for (const std::string& bytes : damaged) {
    std::ofstream(file, std::ios::binary) << bytes;
    Preferences::Open(file);
    EXPECT_FALSE(Preferences::HasKey("level")) << bytes;
    SaveLevel(1);
  }
  EXPECT_EQ(warnings.size(), damaged.size());
  for (size_t i = 0; i < damaged.size(); ++i) {
    EXPECT_EQ(Read(fmt::format("{}.damaged-{}", file.string(), i + 1)), damaged[i]);
  }
}

TEST_F(PreferencesTest, AnUnwritablePlaceIsLoggedAndTheNextSaveTriesAgain) {
  std::ofstream(file.parent_path()) << "a file where the folder should be";
  Preferences::SetInt("level", 2);
  EXPECT_FALSE(Preferences::Save());
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("Cannot save")));

  fs::remove(file.parent_path());
  EXPECT_TRUE(Preferences::Save());
  Preferences::Open(file);
  EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFileWhole) {
  SaveLevel(1);
  const std::string before = Read(file);
  Preferences::SetString("picture", std::string(10'000, 'x'));

  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit nearlyFull{.rlim_cur = 100, .rlim_max = usual.rlim_max};
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  const bool saved = Preferences::Save();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_FALSE(saved);
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("Cannot save")));
  EXPECT_EQ(Read(file), before);
  EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

std::string FillerFor(int generation) { return std::string(4000, char('a' + generation % 26)); }

void SaveGeneration(int generation) {
  Preferences::SetInt("generation", generation);
  Preferences::SetString("filler", FillerFor(generation));
  Preferences::Save();
}

void KillWhileSaving(int firstGeneration, int afterMicroseconds) {
  int started[2];
  ASSERT_EQ(pipe(started), 0);
  const pid_t saver = fork();
  ASSERT_GE(saver, 0);
  close(started[1]);
  if (saver == 0) {
    for (int generation = firstGeneration;; ++generation) SaveGeneration(generation);
  }
  char nothing;
  EXPECT_EQ(read(started[0], &nothing, 1), 0);
  close(started[0]);
  usleep(afterMicroseconds);
  kill(saver, SIGKILL);
  waitpid(saver, nullptr, 0);
}

TEST_F(PreferencesTest, AThousandKillsDuringSavesLoseNothing) {
  std::minstd_rand random;
  int generation = 0;
  SaveGeneration(generation);
  for (int kills = 0; kills < 1000; ++kills) {
    KillWhileSaving(generation + 1, random() % 1500);
    Preferences::Open(file);
    ASSERT_GE(Preferences::GetInt("generation", -1), generation);
    generation = Preferences::GetInt("generation");
    ASSERT_EQ(Preferences::GetString("filler"), FillerFor(generation));
  }
  EXPECT_GT(generation, 0);
}

}  // namespace
