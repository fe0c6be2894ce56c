#pragma once

#include <initializer_list>
#include <string_view>

#include "level_framework/level_step.h"
#include "levels/common/step_controller.h"

class CollisionTriggerTool;
class PaintCompleteChecker;
class RenderTexturePainter;
class ScribbleTool;

/// What every makeup ending does around its own work: it opens to her music, away from the eating, changes
/// its views behind the cross-fade, and at the end opens the chooser again.
class MakeupEnding : public LevelStep<StepController> {
 protected:
  /// Her music and the words for the start, the background of the makeup, and none of the eating.
  void Enter(std::string_view voice, int background, std::initializer_list<NodeOrName> eating);
  /// Runs `nextView` while the screen is covered.
  void Cover(Action nextView);
  /// For a `Cover` in `seconds`: the cross-fade's cover is decoded ahead just before, or kept if still held.
  Routine ForeseeCover(float seconds);
  /// The chooser, with Next to the map beside it.
  void ComeBack();
  /// For the last moves before `ComeBack`: the chooser's pictures are decoded ahead.
  void ForeseeComingBack();
};

/// Makeup that the child brushes on. A pick on the bottom bar clears the canvas and brings the brush out to
/// its working spot. Once the canvas is painted to the brush's rate, it fills with the paint, the child is
/// praised and the brush goes to rest. The brush cannot be grabbed while it travels, and every pick stops a
/// trip that is under way, so what arrives is always the last pick.
class PaintedMakeup : public MakeupEnding {
 public:
  struct Names {
    /// Under the UI's "Tools": a `ScribbleTool` whose canvas is `canvas`, and a `CollisionTriggerTool` with
    /// its brushing sound.
    const char* brush;
    /// A `RenderTexturePainter` that the brush reveals, with a `PaintCompleteChecker`.
    const char* canvas;
    const char* workingSpot;
    const char* parkingSpot;
  };

 protected:
  explicit PaintedMakeup(Names names) : names_(names) {}

  /// Hides Next, stops the brush where it is, and clears the canvas, and its coverage too if asked.
  /// Returns whether the brush was on its way somewhere.
  bool BeginPick(bool resetCoverage);
  /// Shows the brush and sends it to the working spot, where it can be dragged; then `onReady`.
  Tween BringBrush(Action onReady = {});
  /// Sends it to the parking spot, where it can be dragged; then `onParked`.
  Tween ParkBrush(float seconds, Action onParked = {});
  /// Over the canvas: the brushing sound, unless it plays already.
  static void Swish(Ref<CollisionTriggerTool> brush);
  /// The canvas is covered: it fills with the paint, and the brush is taken from the child and sent to rest,
  /// after which it can report the next cover and `onParked` runs.
  void Fill(std::string_view praise, Action onParked = {});
  /// The makeup is over: the bar goes, and the brush is hidden at the parking spot, where it cannot be
  /// dragged.
  void PutAway();

  Ref<ScribbleTool> Brush() const;
  Ref<RenderTexturePainter> Canvas() const;
  Ref<PaintCompleteChecker> Coverage() const;

 private:
  Tween Travel(const char* spot, float seconds, Action onArrival);
  void SetDraggable(bool isDraggable);

  Names names_;
  Tween trip_;
};
