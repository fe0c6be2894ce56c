#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rig/clip.h"
#include "engine/rig/poser.h"
#include "engine/rig/slot.h"
#include "engine/scene/checkable.h"

struct PlayOptions {
  std::optional<bool> loop;   ///< By default, as the clip is written.
  std::optional<float> fade;  ///< By default, the rig's.
  Action onEnd;  ///< Called once, at the end of the first pass; dropped if the clip is replaced or stopped.
};

/// Plays clips on the nodes below it, in the world or the UI: a character, a model with slots, a button's
/// flourish. A clip may be started at any time, and stands still while the rig is disabled or inactive. One
/// that has ended or been stopped leaves its last pose. Asking to play an unknown clip throws `GameError`.
class Rig : public TintGroup, public Checkable {
 public:
  std::vector<Clip> clips;
  std::string play;  ///< The clip to start whenever the rig is enabled with nothing playing.
  float speed = 1;   ///< Not negative.
  float fade = 0;    ///< Seconds over which a new clip blends in.
  /// With the clip's name, at the end of every pass, after the play's own `onEnd`.
  Event<std::string> onComplete;

  /// These replace the present clip and everything queued.
  void Play(std::string_view name, PlayOptions options = {});
  void PlayOnce(std::string_view name, Action onEnd = {}) {
    Play(name, {.loop = false, .onEnd = std::move(onEnd)});
  }
  void Loop(std::string_view name) { Play(name, {.loop = true}); }
  /// By position in `clips`; a negative one stops.
  void PlayAt(int index, PlayOptions options = {});
  void Stop();

  /// Plays `delay` seconds after the clip before it has ended, or has ended its present pass if it loops.
  void Queue(std::string_view name, PlayOptions options = {}, float delay = 0);

  bool IsPlaying() const { return run_.isPlaying; }
  /// The clip playing or ended; null before the first and after `Stop`.
  const Clip* CurrentClip() const { return run_.clip; }
  /// Seconds into the present pass.
  float Time() const;
  /// The same from 0 to 1.
  float Progress() const;

  /// Null when there is none.
  const Clip* FindClip(std::string_view name) const;
  /// The first slot of that name below the rig, active or not; none when missing.
  Ref<Slot> FindSlot(std::string_view name) const;
  /// Sets a slot's display index. A missing slot throws `GameError`.
  void Show(std::string_view slotName, int displayIndex);

 private:
  struct Run {
    const Clip* clip = nullptr;
    bool isPlaying = false;
    bool loops = false;
    float fade = 0;
    Action onEnd;
    double age = 0;
    double passStart = 0;
    size_t nextEvent = 0;
  };
  struct Queued {
    const Clip* clip;
    PlayOptions options;
    float delay;
    bool isDue = false;
  };

  std::string FindFault() const override;
  void OnEnable() override;
  void Update() override;

  const Clip& RequireClip(std::string_view name) const;
  void Begin(const Clip& clip, PlayOptions options);
  void Advance(float seconds);
  bool HasReached(float time) const;
  void Pose();
  void EndPass();
  void BeginQueuedIfDue();

  Run run_;
  int runCount_ = 0;
  std::deque<Queued> queue_;
  Poser poser_;
};
