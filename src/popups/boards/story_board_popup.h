#pragma once

#include "popups/base_pop_up.h"

/// Shows a picture, with a picture of words over it, while a track plays. It closes by itself.
class StoryBoardPopup : public BasePopUp {
 public:
  Ref<RawImage> bg, txtInfo;
  std::string bgUrl, txtInfoUrl;  ///< Streamed.
  std::string sound;
  float soundTime = 0;  ///< Seconds for which it stays open.

  /// Opens a story board.
  static Ref<StoryBoardPopup> ShowStoyBoard(std::string bgurl, std::string txtInfoUrl, std::string sounds,
                                            float soundTime);
  /// Also stops the track, at once.
  void Close() override;

 private:
  Routine Open() override;
  void OnFill() override;
  void OnShow() override;
  void Fill(Ref<RawImage> image, const std::string& url);

  RoutineHandle timedClose_;
};
