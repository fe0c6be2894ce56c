#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/render/particles.h"
#include "input/sprite_drag_hover_listener.h"
#include "level_framework/base_game_view_controller.h"

struct Motion;

/// A level controller with the moves that every making step is written in.
class StepController : public BaseGameViewController {
 public:
  using DragEvents = SpriteDragHoverListener::HoveCallBack;

  // Kept by the levels that look them up at creation.
  Ref<Particles> _pProgressStar;
  NodeRef HandTip;
  /// "Particles/ProgressStar" and the UI's second hand, "HandUITip2".
  void FindProgressStarAndHandTip();

  /// Builds the registry, then lets the level fetch its own references.
  void OnCreate() override;

  /// Shows the node that holds a step's props for as long as the step runs.
  Routine RunStep(std::string props, Routine step);

  /// Changes the background, shows what stands there from the start, and lets the scene settle for `settle`
  /// before the first move.
  Routine SetScene(int background, float settle, std::vector<NodeOrName> shown = {});

  void Show(std::initializer_list<NodeOrName> nodes);
  void Hide(std::initializer_list<NodeOrName> nodes);
  /// Hides the one node and shows the other in its place.
  void Replace(const NodeOrName& gone, const NodeOrName& shown);
  /// Whether drags and presses can find the node.
  void SetCollider(const NodeOrName& node, bool on);

  // The scene tweens of a hold or a rub, which run only while the child works.
  void PlayTweens(std::span<const char* const> nodes);
  void PauseTweens(std::span<const char* const> nodes);

  /// Lets the tool be dragged to the target, with the hint hand showing the way. Add handlers to the result.
  DragEvents& OfferDrag(const NodeOrName& tool, const NodeOrName& target);
  /// The same, with the hint between two other places.
  DragEvents& OfferDrag(const NodeOrName& tool, const NodeOrName& target, const Place& hintStart,
                        const Place& hintEnd);
  /// Shows the tool and its target, and offers the drag between them.
  DragEvents& OfferShown(const NodeOrName& tool, const NodeOrName& target);
  /// For work that takes a while: a tool let go half-way is hinted at again, while the target still takes it.
  DragEvents& OfferRub(const NodeOrName& tool, const NodeOrName& target);
  /// The same, with the hint between two other places.
  DragEvents& OfferRub(const NodeOrName& tool, const NodeOrName& target, const Place& hintStart,
                       const Place& hintEnd);
  /// What a step's own handlers of a rub do: over the target, let go, and taken off it.
  struct RubHandlers {
    Callback<NodeRef, NodeRef> over;
    Callback<NodeRef> dropped;
    Callback<NodeRef, NodeRef> off;
  };
  /// A rub whose tool keeps to its `RollRange` while it works: the range is switched on, the handlers bound.
  DragEvents& OfferRangedRub(const NodeOrName& tool, const NodeOrName& target, RubHandlers handlers);
  /// Lets the node be held or rubbed where it is, with the hint between its marks "<node>pos1" and
  /// "<node>pos2".
  void OfferHold(const std::string& node);
  /// Lets the tool be dragged to the targets it already has, from the scene or an earlier offer, with the
  /// hint towards `next`.
  void OfferTool(const NodeOrName& tool, const Place& next);
  /// Lets the node be touched, with its pulsing glow "<node>_p" the only cue.
  void OfferTouch(const std::string& node);
  /// The tool has arrived: hides the hint, and locks the tool so that code can move it.
  void TakeFromHand(const NodeOrName& tool);
  /// The same, and the target it has reached is closed to drags.
  void TakeFromHand(const NodeOrName& tool, const NodeOrName& target);
  /// A piece has reached where it goes: taken from the hand, it flies onto `place` in `seconds`, lands with
  /// `sound`, if any, and gives way to the place, which shows.
  Routine LayInPlace(NodeRef piece, NodeOrName place, float seconds = 0.2f, const char* sound = "drop_fruit");
  /// The same for a piece that leaves a tool: it jumps `power` high onto the place in `seconds`, and `sound`
  /// is heard `soundDelay` after it lands.
  Routine JumpInPlace(NodeOrName piece, NodeOrName place, float power, float seconds, const char* sound,
                      float soundDelay = 0);
  /// Without waiting, the piece jumps `power` high onto its place in `seconds`. There it gives way to the
  /// place, `landed` runs, and the place shakes.
  void JumpOnto(const NodeOrName& piece, const NodeOrName& place, float power, float seconds,
                Action landed = {});

  /// Sends the tool back by its own drag-back. `home` runs once it is there: offered again only then, it
  /// cannot be snatched on the way and keep that spot as its home.
  void SendHome(const NodeOrName& tool, Action home);
  /// The same, to wait for.
  [[nodiscard]] Wait SendHome(const NodeOrName& tool);
  /// Sends the tool back by its own drag-back, and offers it again once `after` has passed, with the hint
  /// towards `next`: for a tool whose way home is shorter than that.
  Routine ReturnAndOffer(NodeRef tool, Place next, float after);

  /// Swells the node for a moment, as when something lands on it.
  void Nudge(const NodeOrName& node, float strength, float seconds = 0.5f);
  /// Slides the nodes in one after the other, each once the one before has arrived.
  Routine SlideIn(std::vector<NodeOrName> nodes);
  /// Brings the node in, says `voice` if there is one, and pauses a moment before the child is asked to act.
  Routine BringIn(NodeOrName node, const char* voice = nullptr, float pause = 0.3f);
  /// Sends the node off the table, and rests a moment before the next move.
  Routine SendAway(NodeOrName node, float rest);
  /// Says `voice`, if any, as it calls the node in; once it has come, pauses for `pause`, if any.
  Routine CallIn(const char* voice, NodeOrName node, float pause = 0);

  /// The node answers with `motion` under a small sparkle, which chimes.
  void Sparkle(const NodeOrName& node, const Motion& motion);
  /// The node answers with `motion` as the big particle, if one is named, bursts at `at`.
  void Cheer(const NodeOrName& node, const Motion& motion, const char* particle, const Place& at);
  /// Shows the picture of that number among the node's sprite frames.
  void ShowFrame(const NodeOrName& node, int frame);

  /// The tool has done its work: it jumps away, and the step goes on.
  void DoneWith(const NodeOrName& tool);
  /// Lays a tap over `pos` and, once it has come, waits for the step flag that its work raises, and then for
  /// `pause`, if any.
  Routine TapAndWait(Action onTap, Place pos, bool showClickHand, float pause = 0);
  /// Offers the drag of the tool to the target, runs `onArrival` with both as soon as the tool touches it,
  /// and waits for the step flag that its work raises, and then for `pause`, if any.
  Routine DragAndWait(NodeOrName tool, NodeOrName target, Callback<NodeRef, NodeRef> onArrival,
                      float pause = 0);
  /// The same for a grip and its place that are hidden until the drag is offered: both show first.
  Routine DragShownAndWait(NodeOrName tool, NodeOrName target, Callback<NodeRef, NodeRef> onArrival,
                           float pause = 0);
  /// The same, with the hint between two other places.
  Routine DragAndWait(NodeOrName tool, NodeOrName target, Place hintStart, Place hintEnd,
                      Callback<NodeRef, NodeRef> onArrival, float pause = 0);
  /// Lays a tap over `pos`, with the click hand, and once it has come pauses before the step goes on: for a
  /// tap whose work raises no flag.
  Routine TapAndPause(Action onTap, Place pos, float pause);
  /// Waits for the step flag, then pauses a moment before the step goes on.
  Routine CanGoAndPause(float pause);
  /// The same, with a word of praise as the flag is raised.
  Routine CanGoAndPraise(const char* voice, float pause);

  /// Shows Next and waits for its tap. `underCover` runs while the cross-fade hides the screen.
  [[nodiscard]] Wait NextTapped(Action underCover = {});

  /// How a step ends that shows nothing off: its closing voice, a burst of stars with a chime, and a while
  /// later Next, whose tap puts the step's props away behind the cross-fade. A step that shows off what it
  /// made waits `pause` after the voice, and `flourish` moves it as the burst goes off.
  struct Ending {
    const char* voice;  ///< If any.
    const char* particle;
    Vec3 at;
    float seconds;                      ///< From the burst to Next.
    std::vector<std::string> props;     ///< Hidden under the cover.
    bool ad = false;                    ///< The tap asks for the ad between steps first.
    float pause = 0;                    ///< From the voice to the burst.
    const char* chime = "magic/star3";  ///< Empty for one of the magic chimes at random.
    Action flourish = {};
    Action andThen = {};  ///< Under the cover, after the props: what the next step needs set back.
  };
  Routine EndStep(Ending ending);
};
