/*
 * Checks what the saved data carries over: the sound switch and the fact that the privacy panel
 * was closed. The switch is tried in separate program runs sharing one data folder, while the page
 * tests run inside this process on its Preferences.
 */
#include <fstream>

#include "engine/storage/preferences.h"
#include "engine/storage/temporary_folder.h"
#include "shell/audio_manager.h"
#include "shell/home/home_page_manager.h"
#include "support/engine_fixture.h"
#include "support/run_program.h"

namespace {

/// Plays the script as a run of its own, on the saved data in `folder`.
void Play(const TemporaryFolder& folder, const std::string& script) {
  const std::string path = folder.Path();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // script before the program reads it.
  std::ofstream(path + "/script.play") << script;
  const ProgramResult result =
      RunProgram(fmt::format("playtest --data '{0}' --shots '{0}' '{0}/script.play'", path));
  EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST(SoundSwitchTest, SurvivesARestart) {
  const TemporaryFolder folder;
  Play(folder, "start MapPage\n tap SoundBtn\n until shown muted");
  // The first run mutes, this one finds the game muted and switches the sound on again, and the
  // third must hear music and find the mark hidden.
  Play(folder,
       "start\n tap PlayBtn\n until ready SoundBtn\n expect shown muted\n tap SoundBtn\n until hidden muted");
  Play(folder, "start\n until heard music/home\n tap PlayBtn\n until ready SoundBtn\n expect hidden muted");
}

class HomePageTest : public EngineTest {};

TEST_F(HomePageTest, TheLaunchMutesTheGameIfItWasLeftMuted) {
  // Set before the scene loads, as the launch is what has to apply it.
  Preferences::SetInt("audio", 0);
  LoadScene("Launch");
  RunSeconds(6);
  ASSERT_EQ(CurrentScene(), "HomePage");
  EXPECT_EQ(ListenerVolume(), 0);
}

TEST_F(HomePageTest, ThePrivacyPanelComesUntilItHasBeenClosedOnce) {
  LoadScene("HomePage");
  RunFrames(2);
  const NodeRef mask = Load(R"(
    - MaskImage:
        active: false
        children:
          - PrivacyPanel:
              at: [0, 800]
              children:
                - close: {Image: ui/buttons/close, UITouchScale: {}}
                - link: {at: [200, 0], Image: ui/buttons/privacy, UITouchScale: {}})");
  mask->SetParent(At("Canvas"), false);
  const auto home = FindComponent<HomePageManager>();

  home->StartRoutine(home->ShowPrivacyPolicy());
  RunSeconds(3);
  ASSERT_TRUE(mask->IsActive());
  // The panel starts at y 800 and has had three seconds to come within reach; only a press that
  // closes it can make the mask inactive.
  Press({0, 1});
  Release();
  RunSeconds(1.5f);
  EXPECT_FALSE(mask->IsActive());

  // The same call again: the earlier close has been remembered, so the mask stays hidden.
  home->StartRoutine(home->ShowPrivacyPolicy());
  RunSeconds(3);
  EXPECT_FALSE(mask->IsActive());
}

}  // namespace
