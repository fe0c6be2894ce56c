/*
 * Preloads two streamed pictures under their URLs and fills the board from them. Once the box is
 * open, it starts the track and a timer that calls `Close`.
 */
#include "popups/boards/story_board_popup.h"

#include "engine/scene/wiring.h"
#include "engine/ui/raw_image.h"
#include "shell/audio_manager.h"

COMPONENT(StoryBoardPopup, BasePopUp) { FIELD(bg, txtInfo, bgUrl, txtInfoUrl, sound, soundTime); }

Ref<StoryBoardPopup> StoryBoardPopup::ShowStoyBoard(std::string bgurl, std::string txtInfoUrl,
                                                    std::string sounds, float soundTime) {
  const auto board = Show<StoryBoardPopup>("StoryBoardPopup");
  // `Open` builds the preload list from the two URLs, so they must be set before it runs.
  board->bgUrl = std::move(bgurl);
  board->txtInfoUrl = std::move(txtInfoUrl);
  board->sound = std::move(sounds);
  board->soundTime = soundTime;
  return board;
}

Routine StoryBoardPopup::Open() {
  for (const std::string& url : {bgUrl, txtInfoUrl}) {
    preLoadTextures.push_back({.path = url, .type = AssetType::Texture2D});
  }
  return BasePopUp::Open();
}

void StoryBoardPopup::OnFill() {
  Fill(bg, bgUrl);
  Fill(txtInfo, txtInfoUrl);
  BasePopUp::OnFill();
}

void StoryBoardPopup::Fill(Ref<RawImage> image, const std::string& url) {
  if (loadedTexture2D.contains(url)) return image->SetTexture(loadedTexture2D[url]);
  // A picture that the preload did not deliver is fetched once more and appears when it arrives.
  StartRoutine(LoadSpriteAndReplace(url, image));
}

void StoryBoardPopup::OnShow() {
  BasePopUp::OnShow();
  AudioManager::Instance()->PlayMusic(sound, 1, false);
  timedClose_ = StartRoutine(DelayCallFunc(soundTime, Bind(&StoryBoardPopup::Close)));
}

void StoryBoardPopup::Close() {
  // Stopped first, so that the timer can't call in again after a close by hand.
  timedClose_.Stop();
  BasePopUp::Close();
  AudioManager::Instance()->StopMusicByPath(sound);
}
