#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/render/picture.h"
#include "engine/scene/event.h"
#include "shell/story/sound_time_line_player.h"
#include "shell/story/table_reading.h"

class BottomText;
class Rig;
class SpriteTouch;

/// A short scene, told line by line from a dialogue table by the rigs below this node: see docs/stories.md.
/// After each line it waits for Next, or for a tap on the node that the line names.
class LevelStoryBase : public Component {
 public:
  using TimeLineData = SoundTimeLinePlayer::TimeLineData;
  /// The side on which a line is spoken.
  enum class DD { NONE = -1, LEFT, RIGHT };

  Ref<BottomText> bottomText;
  TextAsset dialogueCsv;
  std::map<std::string, Picture> headIconSprites;  ///< By the table's `role`.
  Event<> OnStoryEnd;
  /// With the character and the animation that a line has started.
  Event<NodeRef, std::string> OnPlayAnimationCallBack;

  virtual void StartStory() { GetNode()->SetActive(true); }
  /// Reads the table, loads the head icons and hides the nodes that are to be tapped.
  virtual void ReadData();
  /// Tells the next line.
  virtual Routine StartDialogue();
  /// Shows only the characters that have the line's animation, plays it, and sets the head icon.
  virtual void CheckRoleAnimation(const TimeLineData& data);
  /// Goes on with the next line, even if this one is still being spoken.
  virtual void OnInteraction(Ref<SpriteTouch> touch);
  /// Goes on with the next line, or finishes.
  virtual void Skip();
  virtual void SkipAll();
  virtual void OnStoryFinish();

  Routine DelayCall(float delay, Action callBack);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void PrepareInteraction(const std::string& name);
  void AddStandBy(const std::string& name);
  /// Whether the line's node will appear, and a tap on it lead on.
  bool WaitsForTap(const TimeLineData& line) const;
  Routine Narrate(TimeLineData line, bool onRight);
  Routine Mime(TimeLineData line);
  void Perform(Ref<Rig> character, const TimeLineData& line);
  void OnAnimationEnd(Ref<Rig> character, const TimeLineData& line);

  std::deque<TimeLineData> _datas;  ///< The lines still to be told.
  std::deque<DD> _direction;        ///< Their sides.
  std::map<std::string, NodeRef> _interactionGo;
  std::vector<Ref<Rig>> _armatures;
  std::map<std::string, Vec2> _armaturesScale;  ///< As first seen, by node name.
};
