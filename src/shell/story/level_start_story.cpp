/*
 * Delays the first line by 0.2 seconds after the base has started the story.
 */
#include "shell/story/level_start_story.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"

namespace StoryPage1 {

COMPONENT(LevelStartStory, LevelStoryBase) { METHOD(StartAnimation, ShowArmature); }

void LevelStartStory::StartStory() {
  LevelStoryBase::StartStory();
  StartRoutine(DelayCall(0.2f, Bind(&LevelStartStory::StartAnimation)));
}

void LevelStartStory::OnStoryFinish() {
  LevelStoryBase::OnStoryFinish();
  // Comes last, so the base has told its listeners before the node is destroyed.
  Destroy(GetNode());
}

}  // namespace StoryPage1
