/*
 * Takes photos through the share pop-up and follows them to the gallery folder and the mail
 * program. The fixture starts each test in PhotoCorner with a scratch data folder and a scripted
 * run; tests that need a real mail program turn the scripted run off and put a small shell script
 * on the PATH. Outcomes are read from the notice on the screen and from the files left on the
 * disk. The last test checks only how the gallery folder is found.
 */
#include <fstream>
#include <thread>

#include "ads_bridge/plugin_manager.h"
#include "ads_bridge/sharing/share_pop_up.h"
#include "device/gallery.h"
#include "engine/core/assets.h"
#include "engine/core/run_state.h"
#include "engine/render/screen_drawing.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/temporary_folder.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"
#include "support/pixel_checks.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;

class SharingTest : public EngineTest {
 protected:
  SharingTest() {
    SetScriptedRun(true);
    SetDataFolder(data_.Path());
    LoadScene("PhotoCorner");
    RunFrames(2);
  }
  // Members are destroyed after this body, so the engine lets go of the folder before it is
  // deleted.
  ~SharingTest() override { SetDataFolder({}); }

  void Tap(std::string_view button, float thenSeconds = 2) {
    Press(At(button)->Position());
    Release();
    RunSeconds(thenSeconds);
  }

  // Empty when no notice is up, which the waiting loops below rely on.
  std::string Notice() { return At("notice_words") ? At("notice_words")->Get<Text>()->GetText() : ""; }
  // The album must hold at least one file. With several, which one comes first is not defined.
  fs::path FirstIn(std::string_view album) { return *fs::directory_iterator(GalleryFolder() / album); }

  TemporaryFolder data_;
};

/// Sets a variable of the environment for as long as it lives.
class ScopedVariable {
 public:
  // The old value is read in the initialiser list, before setenv replaces it.
  ScopedVariable(const char* name, const fs::path& value) : name_(name), old_(PathFromEnvironment(name)) {
    setenv(name, value.c_str(), 1);
  }
  // A variable that was empty before is removed, not set back to an empty value.
  ~ScopedVariable() { old_.empty() ? unsetenv(name_) : setenv(name_, old_.c_str(), 1); }

 private:
  const char* name_;
  fs::path old_;
};

// Compares the green channel only. A smaller second picture makes at() throw, while surplus pixels
// in it go unnoticed.
int WorstDifference(const Pixels& a, const Pixels& b) {
  int worst = 0;
  for (size_t i = 0; i < a.data.size(); ++i) worst = std::max(worst, std::abs(a.data[i].g - b.data.at(i).g));
  return worst;
}

TEST_F(SharingTest, SavesTheSceneWithoutItsButtons) {
  At("Canvas")->SetActive(false);
  const Pixels bare = TakeScreenshot();
  At("Canvas")->SetActive(true);
  // Proves that the buttons stand out by more than 80, so that a difference below 50 at the end
  // means they are not in the photo.
  ASSERT_GT(WorstDifference(TakeScreenshot(), bare), 80);
  Tap("ShareBtn");
  Tap("SaveBtn", 0.1f);
  EXPECT_EQ(Notice(), "Saved succesfully.");
  const fs::path file = FirstIn("Pebble Treat Corner");
  EXPECT_THAT(file.filename().string(), MatchesRegex("[0-9]{14}\\.png"));
  // The mail program and the file viewers take a file for what its name says.
  for (const fs::path& copy : {file, data_.Path() / "screenshot.png"}) {
    EXPECT_THAT(*ReadFile(copy), StartsWith("\x89PNG\r\n")) << copy;
  }
  EXPECT_LT(WorstDifference(bare, Pixels::Load(file).value()), 50);
}

TEST_F(SharingTest, UnwritableFoldersAreReportedAndTheGameGoesOn) {
  // A folder with something in it stands where the copy belongs, so no file can be written there.
  fs::create_directories(data_.Path() / "screenshot.png" / "in the way");
  Tap("ShareBtn");
  // First the permission is denied; then it is granted, and the write fails.
  for (const fs::path& blocked : {GalleryFolder(), GalleryFolder() / "Pebble Treat Corner"}) {
    // In the first round a file stands in place of the gallery itself, in the second in place of
    // the album inside it. Each is removed again, since the second round needs the gallery to be a
    // folder.
    fs::create_directories(blocked.parent_path());
    std::ofstream(blocked) << "a file in the folder's place";
    Tap("SaveBtn", 0.1f);
    EXPECT_THAT(Notice(), StartsWith("Fail to save."));
    fs::remove(blocked);
    RunSeconds(2.5f);
  }
  Tap("EmailBtn", 0.2f);
  EXPECT_EQ(Notice(), "") << "there is no copy to send";
  Tap("CloseBtn");
  EXPECT_FALSE(At("SharePopUp"));
}

// With no time run after the tap, the pop-up is open but has no photo yet. The later grant arrives
// when the pop-up is gone, so nothing may be written.
TEST_F(SharingTest, AnAnswerBeforeThePhotoOrAfterThePopUpIsIgnored) {
  Tap("ShareBtn", 0);
  FindComponent<SharePopUp>()->OnClickDown();
  PluginManager::Instance()->onPermissionDenied();
  RunSeconds(2);
  EXPECT_EQ(Notice(), "");
  Tap("CloseBtn");
  PluginManager::Instance()->onPermissionGranted();
  EXPECT_TRUE(fs::is_empty(GalleryFolder()));
}

// The two children are opposite corners of the zone. The first zone is 2 units high and gives 200
// pixels, so a unit is 100 pixels; its width is cut from 9 units to the 3.84 that lie on the
// screen. The second lies wholly to the right of the screen, and the third has no extent, so both
// give the full screen.
TEST_F(SharingTest, TheZoneIsClippedToTheScreenAndAnEmptyOneIsAllOfIt) {
  const std::pair<const char*, Vec2> zones[] = {
      {"{a: {at: [-9, 1]}}, {b: {at: [0, -1]}}", {384, 200}},
      {"{a: {at: [5, 1]}}, {b: {at: [7, -1]}}", kScreenSize},
      {"a, b", kScreenSize},
  };
  for (const auto& [corners, size] : zones) {
    const NodeRef zone = Load(fmt::format("- zone: {{tag: CameraZone, children: [{}]}}", corners));
    Tap("ShareBtn");
    const Pixels photo = Pixels::Load(data_.Path() / "screenshot.png").value();
    EXPECT_EQ(Vec2(photo.width, photo.height), size) << corners;
    Destroy(zone);
    Tap("CloseBtn");
  }
}

TEST_F(SharingTest, TheMenuSavesItsPictureAlone) {
  Tap("MenuBtn", 3);
  Tap("SaveBtn");
  const Pixels photo = Pixels::Load(FirstIn("Pebble Treat Corner")).value();
  EXPECT_EQ(photo.width, 432);
  EXPECT_LT(photo.At(2, photo.height - 2).r, 240) << "the blue table reaches the corner";
}

TEST_F(SharingTest, ASuccessIsReportedOnlyWhenAProgramTookThePicture) {
  // The PATH holds nothing but the scratch folder, so there is no mail program until the test
  // writes one.
  const ScopedVariable path("PATH", data_.Path());
  SetScriptedRun(false);
  Tap("ShareBtn");
  // Characters that a shell would act on; the script below accepts the title only if it arrives
  // unchanged.
  FindComponent<SharePopUp>()->emailTitle = "a; $(b)";
  const auto outcome = [&](std::string_view button = "EmailBtn") {
    RunSeconds(2.5f);
    Tap(button, 0);
    // The mail program runs in real time, not game time, so each frame is paired with a real pause
    // of 5 ms, for at most about ten seconds.
    for (int i = 0; i < 2000 && Notice().empty(); ++i, RunFrames())
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return Notice();
  };
  EXPECT_THAT(outcome(), StartsWith("Fail to share."));

  const fs::path mailer = data_.Path() / "xdg-email";
  // Fails on an empty argument, on a missing or empty picture, and on a wrong title. It uses only
  // what the shell has built in, because the PATH offers no other commands.
  std::ofstream(mailer) << R"sh(#!/bin/sh
for word; do [ -n "$word" ] || exit 1; done
[ -s "$2" ] && { [ "$3" = --body ] || [ "$4" = 'a; $(b)' ]; })sh";
  fs::permissions(mailer, fs::perms::owner_all);
  EXPECT_EQ(outcome(), "Successefully shared.");
  EXPECT_EQ(outcome(FindComponent<SharePopUp>()->ins->name), "Successefully shared.") << "with no subject";
  // The mail program is still there, but a scripted run must not report success.
  SetScriptedRun(true);
  EXPECT_THAT(outcome(), StartsWith("Fail to share."));
}

TEST_F(SharingTest, TheMailSaysWhatThePictureIs) {
  const ScopedVariable path("PATH", data_.Path());
  SetScriptedRun(false);
  const fs::path mailer = data_.Path() / "xdg-email", mail = data_.Path() / "mail.txt";
  // Writes each argument followed by a bar, so that the test sees where one ends and the next
  // begins. Streaming a path puts it in quotes, as the shell needs.
  std::ofstream(mailer) << "#!/bin/sh\nprintf '%s|' \"$@\" >" << mail << "\n";
  fs::permissions(mailer, fs::perms::owner_all);
  Tap("ShareBtn", 2.5f);
  const std::string body = "Look what I made! This is a photo of my treat from Pebble Treat Corner.";
  const std::pair<const char*, std::string> mails[] = {
      {"EmailBtn", "--subject|A treat I made in Pebble Treat Corner|--body|" + body + "|"},
      {"FriendsBtn", "--body|" + body + "|"},
      {"AlbumBtn", "--body|" + body + "|"},
  };
  for (const auto& [button, words] : mails) {
    // Otherwise the mail of the button before could pass for this one's.
    fs::remove(mail);
    Tap(button, 0);
    for (int i = 0; i < 2000 && Notice().empty(); ++i, RunFrames())
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_THAT(ReadFile(mail).value_or(""), EndsWith("screenshot.png|" + words)) << button;
    RunSeconds(2.5f);
  }
  SetScriptedRun(true);
}

TEST(Gallery, IsThePicturesFolderThatTheDesktopNames) {
  const TemporaryFolder home;
  // Both variables point to the scratch folder, so the settings of whoever runs the test are not
  // read.
  const ScopedVariable homeVariable("HOME", home.Path()), configVariable("XDG_CONFIG_HOME", home.Path());
  EXPECT_EQ(GalleryFolder(), home.Path() / "Pictures");
  // HOME is filled in, an absolute path is taken as it is, and a relative one is ignored in favour
  // of the default.
  const std::pair<const char*, fs::path> cases[] = {
      {"$HOME/Meine Bilder", home.Path() / "Meine Bilder"},
      {"/photos", "/photos"},
      {"nowhere", home.Path() / "Pictures"},
  };
  for (const auto& [written, folder] : cases) {
    std::ofstream(home.Path() / "user-dirs.dirs") << "# Folders\nXDG_PICTURES_DIR=\"" << written << "\"\n";
    EXPECT_EQ(GalleryFolder(), folder);
  }
}

}  // namespace
