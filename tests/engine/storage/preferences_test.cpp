/*
 * Checks that saved preferences survive reopening, damaged files, failed writes and a process
 * killed in the middle of a save. Set calls change values in memory, Save asks for a write in the
 * background, Flush waits for it and tells whether it worked, and Open reads the file afresh,
 * forgetting what was not saved. The fixture works in a temporary folder and gathers logged lines,
 * which must all be warnings. Later tests obstruct or watch the real file system with Linux calls:
 * size limits, folder locks, inotify and fork.
 */
#include "engine/storage/preferences.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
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
    // Set before Open, so that warnings raised while reading the file are caught too.
    SetLogSink([this](LogLevel level, std::string_view line) {
      EXPECT_EQ(level, LogLevel::Warning) << line;
      warnings.emplace_back(line);
    });
    Preferences::Open(file);
  }

  ~PreferencesTest() override {
    // Reset finishes pending writes, which may still log, so it has to come before the sink is
    // removed and the warnings it fills are destroyed.
    Preferences::Reset();
    SetLogSink({});
  }

  // Flushing puts the file on disk before this returns, so callers may read or damage its bytes
  // straight away.
  void SaveLevel(int level) {
    Preferences::SetInt("level", level);
    Preferences::Save();
    ASSERT_TRUE(Preferences::Flush());
  }

  TemporaryFolder folder;
  // The folder "new" does not exist at first: saving has to create it. The path is built from
  // folder, which must therefore be declared first.
  fs::path file = folder.Path() / "new/preferences.txt";
  std::vector<std::string> warnings;
};

TEST_F(PreferencesTest, ValuesComeBackExactlyAndOnlyAsTheirOwnType) {
  // Holds whatever could upset a line-based format: quotes, a backslash, a line that reads like
  // the end marker, a byte that is not valid UTF-8 and a null. The null is added separately
  // because a literal converted to a string stops at its first one.
  const std::string awkward = std::string("\"quoted\" \\ \nend\n\xff") + '\0';
  Preferences::SetInt("end", -7);
  Preferences::SetFloat("a third", 1 / 3.0f);
  Preferences::SetString(awkward, awkward);
  Preferences::SetString("empty", "");
  Preferences::SetInt("deleted", 1);
  Preferences::Save();
  Preferences::DeleteKey("deleted");
  Preferences::Save();
  Preferences::SetInt("unsaved", 1);

  Preferences::Open(file);
  EXPECT_EQ(Preferences::GetInt("end"), -7);
  EXPECT_EQ(Preferences::GetFloat("a third"), 1 / 3.0f);
  EXPECT_EQ(Preferences::GetString(awkward), awkward);
  EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
  // The key holds an int, so asking for a float gives the fallback.
  EXPECT_EQ(Preferences::GetFloat("end", 2), 2);
  EXPECT_FALSE(Preferences::HasKey("deleted"));
  EXPECT_FALSE(Preferences::HasKey("unsaved"));
  EXPECT_THAT(warnings, ElementsAre());
}

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (const char* key : {"audio", "level", "name"}) {
    if (Preferences::HasKey(key)) keys.emplace_back(key);
  }
  return keys;
}

struct Damage {
  std::string bytes;
  std::vector<std::string> kept;
  std::string warning;
};

TEST_F(PreferencesTest, ADamagedFileKeepsItsSoundLinesAndIsSetAsideWhole) {
  Preferences::SetInt("audio", 0);
  Preferences::SetString("name", "the end\nof \"it\"");
  SaveLevel(3);
  const std::string whole = Read(file);
  ASSERT_EQ(whole,
            "int \"audio\" \"0\"\nint \"level\" \"3\"\nstring \"name\" \"the end\nof \\\"it\\\"\"\nend\n");
  const std::string lines12 = whole.substr(0, whole.find("string"));

  const std::vector<Damage> damages = {
      {whole.substr(0, whole.find("3")), {"audio"}, "dropped line 2; the file was cut short; kept 1 value"},
      {whole.substr(0, whole.rfind("end")),
       {"audio", "level", "name"},
       "; the file was cut short; kept 3 values"},
      {"int \"audio\" \"abc\"\nint \"level\" \"3\"\nend\n", {"level"}, "dropped line 1; kept 1 value"},
      {lines12 + "int \"name\" \"99999999999\"\nend\n", {"audio", "level"}, "dropped line 3; kept 2"},
      {lines12 + "bool \"name\" \"1\"\nend\n", {"audio", "level"}, "dropped line 3;"},
      {lines12 + "string \"name\" \"x\" junk\nend\n", {"audio", "level"}, "dropped line 3;"},
      {"int \"audio\" \"0\nint \"level\" \"3\"\nend\n", {"level"}, "dropped line 1; kept 1 value"},
      {whole + "more\n" + lines12, {"audio", "level", "name"}, "dropped lines 6, 7, 8; kept 3"},
      {"\x89PNG\r\n\x1a", {}, "dropped lines 1, 2; the file was cut short; kept 0 values"},
  };
  for (size_t i = 0; i < damages.size(); ++i) {
    const Damage& damage = damages[i];
    std::ofstream(file, std::ios::binary) << damage.bytes;
    Preferences::Open(file);
    EXPECT_THAT(Keys(), testing::ElementsAreArray(damage.kept)) << damage.bytes;
    ASSERT_EQ(warnings.size(), i + 1);
    EXPECT_THAT(warnings.back(), HasSubstr(damage.warning)) << damage.bytes;
    // Copies are numbered upwards and earlier ones stay, so the i-th damage, counted from zero, is
    // set aside as number i + 1.
    EXPECT_THAT(warnings.back(), HasSubstr(fmt::format("{}.damaged-{}", file.string(), i + 1)));
    EXPECT_EQ(Read(fmt::format("{}.damaged-{}", file.string(), i + 1)), damage.bytes);
    // What was kept is on disk already, whole.
    Preferences::Open(file);
    EXPECT_THAT(Keys(), testing::ElementsAreArray(damage.kept)) << damage.bytes;
    EXPECT_EQ(warnings.size(), i + 1);
    if (Preferences::HasKey("name")) EXPECT_EQ(Preferences::GetString("name"), "the end\nof \"it\"");
  }
}

TEST_F(PreferencesTest, AFileCutAnywhereKeepsEveryEntryBeforeTheCut) {
  Preferences::SetString("name", "the end");
  SaveLevel(3);
  const std::string whole = Read(file);
  // The longest cut drops the last two bytes and leaves "en", so the end marker is broken at each
  // length. A cut that took only the final line break would leave the marker readable.
  for (size_t length = 0; length + 1 < whole.size(); ++length) {
    // Opening a damaged file writes back what was kept, so that write must be over before the
    // folder is removed. Removing it also clears the copy set aside last time, which is why the
    // number below is 1 on each round.
    Preferences::Flush();
    fs::remove_all(folder.Path() / "new");
    fs::create_directories(file.parent_path());
    const std::string cut = whole.substr(0, length);
    std::ofstream(file, std::ios::binary) << cut;
    Preferences::Open(file);
    // An entry counts as soon as its closing quote is there, even if the line break after it is
    // lost.
    EXPECT_EQ(Preferences::HasKey("level"), cut.find("\"3\"") != std::string::npos) << cut;
    EXPECT_EQ(Preferences::HasKey("name"), cut.find("\"the end\"") != std::string::npos) << cut;
    EXPECT_EQ(Read(file.string() + ".damaged-1"), cut);
  }
}

TEST_F(PreferencesTest, AnUnwritablePlaceIsLoggedAndTheNextSaveTriesAgain) {
  std::ofstream(file.parent_path()) << "a file where the folder should be";
  Preferences::SetInt("level", 2);
  Preferences::Save();
  EXPECT_FALSE(Preferences::Flush());
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("Cannot save")));

  fs::remove(file.parent_path());
  // Nothing is set again: the value stayed in memory through the failed write, and this save alone
  // must bring it to disk.
  Preferences::Save();
  EXPECT_TRUE(Preferences::Flush());
  Preferences::Open(file);
  EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFileWhole) {
  SaveLevel(1);
  const std::string before = Read(file);
  Preferences::SetString("picture", std::string(10'000, 'x'));

  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Files may grow to 100 bytes, far less than the picture needs. The hard limit is left as it
  // was, so the soft one can be raised again afterwards.
  const rlimit nearlyFull{.rlim_cur = 100, .rlim_max = usual.rlim_max};
  // Passing the limit raises SIGXFSZ, which ends the process by default. Ignored, it turns into an
  // ordinary write error.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  Preferences::Save();
  // The write happens in the background, so it has to be waited for while the limit still holds.
  // The expectations come after the limit is lifted, since it applies to the whole process.
  const bool saved = Preferences::Flush();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_FALSE(saved);
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("Cannot save")));
  EXPECT_EQ(Read(file), before);
  EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

/// What happens in a folder: its own opening, and the files moved into it.
class FolderEvents {
 public:
  explicit FolderEvents(const fs::path& folder) : events_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    inotify_add_watch(events_, folder.c_str(), IN_OPEN | IN_MOVED_TO);
  }
  // A copy would close the same descriptor a second time.
  FolderEvents(const FolderEvents&) = delete;
  ~FolderEvents() { close(events_); }

  bool AwaitFolderOpened() {
    for (pollfd ready{.fd = events_, .events = POLLIN}; poll(&ready, 1, 10'000) > 0;) {
      for (const Event& event : Read()) {
        // Opening the watched folder itself is reported without a name; opening a file inside it
        // carries the file's name.
        if (event.mask & IN_OPEN && event.name.empty()) return true;
      }
    }
    return false;
  }

  // Reading takes events off the queue, so this counts the moves since the previous read, and a
  // second call would not see them again.
  int CountMovedIn(std::string_view name) {
    return int(std::ranges::count_if(
        Read(), [name](const Event& event) { return event.mask & IN_MOVED_TO && event.name == name; }));
  }

 private:
  struct Event {
    uint32_t mask;
    std::string name;
  };

  std::vector<Event> Read() {
    // The kernel writes whole events of varying size, so the buffer is aligned for their header
    // and has room for the longest file name.
    alignas(inotify_event) char buffer[4096];
    std::vector<Event> events;
    for (ssize_t size; (size = read(events_, buffer, sizeof buffer)) > 0;) {
      for (const char* next = buffer; next < buffer + size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(next);
        events.push_back({event->mask, event->len ? event->name : ""});
        // len covers the name and its padding, so it is the right step to the next event but not
        // the length of the name.
        next += sizeof(inotify_event) + event->len;
      }
    }
    return events;
  }

  int events_;
};

TEST_F(PreferencesTest, SavesAskedDuringAWriteReplaceEachOtherAndTheLastLands) {
  fs::create_directories(file.parent_path());
  // The writer takes the folder's lock before it writes, so holding it keeps the first write waiting.
  const int lock = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(flock(lock, LOCK_EX), 0);
  // Starts watching after the test has opened the folder itself; otherwise that opening would be
  // taken for the writer's.
  FolderEvents events(file.parent_path());

  Preferences::SetInt("level", 1);
  Preferences::Save();
  // From here the writer is committed to level 1, so the saves that follow can only replace one
  // another.
  const bool isFirstBeingWritten = events.AwaitFolderOpened();
  for (int level = 2; level <= 100; ++level) {
    Preferences::SetInt("level", level);
    Preferences::Save();
  }
  // Released before the assertion: leaving the test with the lock held would block the writer that
  // the destructor waits for.
  flock(lock, LOCK_UN);
  close(lock);
  ASSERT_TRUE(isFirstBeingWritten);
  Preferences::Reset();

  // One move for level 1 and one for level 100; the 98 saves between them never reached the disk.
  EXPECT_EQ(events.CountMovedIn(file.filename().string()), 2);
  Preferences::Open(file);
  EXPECT_EQ(Preferences::GetInt("level"), 100);
  EXPECT_THAT(warnings, ElementsAre());
}

// Ties the text to the number, for example 'b' for generation 27, so a file mixing two saves would
// show. The size makes a write long enough to be interrupted.
std::string FillerFor(int generation) { return std::string(4000, char('a' + generation % 26)); }

void SaveGeneration(int generation) {
  Preferences::SetInt("generation", generation);
  Preferences::SetString("filler", FillerFor(generation));
  Preferences::Save();
}

void KillWhileSaving(int firstGeneration, int afterMicroseconds) {
  // The fork copies no thread: nothing may be being written as it does.
  ASSERT_TRUE(Preferences::Flush());
  int started[2];
  ASSERT_EQ(pipe(started), 0);
  const pid_t saver = fork();
  ASSERT_GE(saver, 0);
  close(started[1]);
  if (saver == 0) {
    for (int generation = firstGeneration;; ++generation) SaveGeneration(generation);
  }
  char nothing;
  // Nothing is ever written to the pipe. The read returns 0 once the child has closed the last
  // write end, so the delay counts from when the child is running.
  EXPECT_EQ(read(started[0], &nothing, 1), 0);
  close(started[0]);
  usleep(afterMicroseconds);
  kill(saver, SIGKILL);
  // The child must be gone before the caller reads the file, or it could still be changing it.
  waitpid(saver, nullptr, 0);
}

TEST_F(PreferencesTest, AThousandKillsDuringSavesLoseNothing) {
  std::minstd_rand random;
  int generation = 0;
  SaveGeneration(generation);
  for (int kills = 0; kills < 1000; ++kills) {
    KillWhileSaving(generation + 1, random() % 1500);
    Preferences::Open(file);
    // The child may die before any save lands, so the same generation is fine but an older one is
    // not. A lost file would read as -1 and fail.
    ASSERT_GE(Preferences::GetInt("generation", -1), generation);
    generation = Preferences::GetInt("generation");
    ASSERT_EQ(Preferences::GetString("filler"), FillerFor(generation));
  }
  // Without this, a run in which no child ever finished a save would pass and prove nothing.
  EXPECT_GT(generation, 0);
}

}  // namespace
