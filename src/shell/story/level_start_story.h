#pragma once

#include "shell/story/level_story_base.h"

namespace StoryPage1 {

/// A story that starts telling shortly after `StartStory`, and destroys its node when it is over.
class LevelStartStory : public LevelStoryBase {
 public:
  void StartStory() override;
  void OnStoryFinish() override;

  // Both tell the next line.
  void StartAnimation() { StartRoutine(StartDialogue()); }
  void ShowArmature() { StartAnimation(); }
};

}  // namespace StoryPage1
