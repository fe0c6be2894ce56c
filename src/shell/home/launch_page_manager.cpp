#include "shell/home/launch_page_manager.h"

#include "engine/scene/wiring.h"
#include "engine/storage/preferences.h"
#include "engine/ui/foresight.h"
#include "shell/audio_manager.h"
#include "shell/loading.h"
#include "shell/unlock_manager.h"

COMPONENT(LaunchPageManager, Component) { FIELD(bgVolume); }

Routine LaunchPageManager::Launch() {
  UnlockManager::Instance().Init();
  // The studio's pictures are decoded meanwhile, lest the overlay's first frames wait for them.
  ForeseeTemplate("Loading", "studioAnim");
  co_await Seconds(0.12f);
  SetListenerVolume(Preferences::GetInt("audio", 1));
  AudioManager::Instance()->SetBgMusicVolume(bgVolume);
  const Ref<Loading> loading = Loading::Create("HomePage");
  loading->isLaunchLoading = true;
  loading->nextDelay = 2;
}
