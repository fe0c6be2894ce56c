/*
 * Plays a summary once the loading screen is gone, then opens the map page. The summary's end and
 * its own skip both arrive at Skip through OnStoryEnd; a click handled by OnClickSkip gets there
 * after a delay.
 */
#include "shell/story/story_page_manager.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "shell/assets/picture_files.h"
#include "shell/loading.h"
#include "shell/story/audio_helper.h"
#include "shell/story/story_motions.h"
#include "shell/story/story_ui_controller.h"
#include "shell/story/summary_display_ui.h"

COMPONENT(StoryPageManager, GamePageManager) {
  FIELD(btnSkip, uiController, prevSmDisplay);
  METHOD(StartPrevSmDisplay, OnStoryEnd, Skip, OnClickSkip, ShowSkip, HideSkipAndText);
}

void StoryPageManager::Init() { btnSkip->GetNode()->SetLocalScale(0); }

void StoryPageManager::StartPrevSmDisplay() {
  // The listeners come before Show, because the summary shows no text while `OnFinished` has none.
  prevSmDisplay->OnFinished.Add(Bind(&StoryPageManager::OnStoryEnd));
  prevSmDisplay->OnSkiped.Add(Bind(&StoryPageManager::OnStoryEnd));
  prevSmDisplay->GetNode()->SetActive(true);
  prevSmDisplay->Show();
}

void StoryPageManager::Skip() {
  // Also cancels a delayed Skip left by OnClickSkip, which would otherwise load the map again.
  StopAllRoutines();
  if (AudioHelper::m_instance) Destroy(AudioHelper::m_instance->GetNode());
  Loading::Create("MapPage");
}

void StoryPageManager::OnClickSkip() {
  // Keeps further taps out during the 0.6 seconds before leaving.
  btnSkip->catchesTouches = false;
  StartRoutine(DelayCallBack(0.6f, Bind(&StoryPageManager::Skip)));
}

void StoryPageManager::ShowSkip() {
  // Resets the scale to 0 and ends a running tween, so the button pops in from nothing each time.
  HideSkipAndText();
  btnSkip->GetNode()->SetActive(true);
  btnSkip->catchesTouches = false;
  PopIn(btnSkip, 0.5f);
}

void StoryPageManager::HideSkipAndText() {
  const NodeRef button = btnSkip->GetNode();
  KillTweens(button);
  button->SetLocalScale(0);
  button->SetActive(false);
}

// The arguments are taken by value because the routine outlives the call. The image may be gone
// after the wait, hence the check; the callback runs either way.
Routine StoryPageManager::LoadSpriteAndReplace(std::string url, Ref<RawImage> sr,
                                               Callback<TexturePtr> callBack) {
  co_await NextFrame();
  const TexturePtr texture = LoadStreamedPicture(url).texture;
  if (sr) sr->SetTexture(texture);
  callBack(texture);
}
