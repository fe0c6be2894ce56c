#pragma once

#include "shell/game_page_manager.h"

class Image;
class RawImage;
class StoryUIController;
class SummaryDisplayUI;

/// A page that shows a summary and then leaves for the map. It never becomes `gamePageInstance`.
class StoryPageManager : public GamePageManager {
 public:
  static inline Ref<StoryPageManager> Instance;

  Ref<Image> btnSkip;
  Ref<StoryUIController> uiController;
  Ref<SummaryDisplayUI> prevSmDisplay;

  /// Starts the summary.
  void StartPrevSmDisplay();
  void OnStoryEnd() { Skip(); }
  /// Leaves for the map.
  void Skip();
  void OnClickSkip();

  void ShowSkip();
  void HideSkipAndText();

  /// From the streaming-assets folder. After a failure the image is empty, and the callback gets none.
  Routine LoadSpriteAndReplace(std::string url, Ref<RawImage> sr, Callback<TexturePtr> callBack = {});

 protected:
  void OnCreate() override { Instance = this; }
  void Init() override;
  void OnLoadingRemoved() override { StartPrevSmDisplay(); }
};
