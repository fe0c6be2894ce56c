#pragma once

#include <optional>
#include <vector>

#include "engine/scene/checkable.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/tween/tween.h"

/// Bindings for a set point of a pass.
struct TweenMark {
  float seconds = 0;
  Event<> reached;
};
/// `{1.5: GameView.FinishYellow, 3: GameView.FinishGreen}`
void Read(const Data& data, std::vector<TweenMark>& marks);
void Retarget(TweenMark& mark, const CloneMap& clones);

/// What `SceneTween` and `PathTween` share: a tween that a scene sets up and code plays. It waits, paused,
/// unless `autoPlay` is set, reads its start values when first played, and is spared by `KillTweens` of its
/// node.
///
/// The five operations act on all of the node's components of this one's kind.
class TweenPlayer : public Component {
 public:
  float time = 1;  ///< Seconds a pass.
  float delay = 0;
  std::optional<Ease> ease;
  int loops = 1;  ///< -1 never ends.
  bool yoyo = false;
  bool relative = false;
  bool autoPlay = false;
  std::vector<TweenMark> marks;  ///< Raised on every forward pass.
  Event<> onStepComplete;
  Event<> onComplete;

  /// Resumes. Does nothing while playing, once finished, or after `Kill`.
  void Play();
  void Pause();
  void Restart();
  /// Back to the start, paused.
  void Rewind();
  void Kill();

  /// This component's own tween.
  Tween GetTween();
  bool IsPlaying() const { return tween_ && tween_->IsPlaying(); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  /// The tweens of one pass, each `time` long.
  virtual std::vector<Tween> MakeParts() const = 0;
  virtual bool RunsFrom() const { return false; }

 private:
  std::vector<Ref<TweenPlayer>> Peers() const;
  TweenSequence MakePass();
  Tween Make();

  std::optional<Tween> tween_;
};

/// `Tween` in a scene. Every value that is set is tweened, all together; with none it is only a timer.
class SceneTween : public TweenPlayer, public Checkable {
 public:
  std::optional<Vec2> move, moveLocal, scale;
  std::optional<float> moveX, moveY, moveLocalX, moveLocalY, scaleX, scaleY;
  std::optional<float> rotate;  ///< Local, and never shortened.
  std::optional<float> fade;
  std::optional<Color> color;
  std::optional<Vec2> punch;  ///< Of the scale.
  std::optional<Vec2> shake;  ///< Of the position.
  std::optional<float> jump;  ///< The height of a hop on the spot.
  int vibrato = 10;
  float elasticity = 1;
  bool from = false;

 private:
  std::vector<Tween> MakeParts() const override;
  bool RunsFrom() const override { return from; }
  std::string FindFault() const override;
};

/// Moves its node from where it is through `points`, which are local positions.
class PathTween : public TweenPlayer {
 public:
  std::vector<Vec2> points;
  bool smooth = false;

 private:
  std::vector<Tween> MakeParts() const override;
};
