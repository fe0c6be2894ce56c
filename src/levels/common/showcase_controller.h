#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "levels/common/step_controller.h"

/// A level controller whose steps end by showing off what was made, in front of a dimmed kitchen.
class ShowcaseController : public StepController {
 public:
  enum class Ad { None, Requested };
  /// Whether the showcase's move stops the node's own tweens first: a bobbing prop would fight it.
  enum class Showcase { KeepsTweens, KillsTweens };

  /// The chime of a finale's burst: "magic/star3", or a random one.
  enum class Chime { Star, Random };

  /// `hopShake`, if any, squashes a node that has hopped into its showcase by that much, over a second.
  explicit ShowcaseController(Showcase move = Showcase::KeepsTweens, float hopShake = 0,
                              Chime chime = Chime::Star)
      : move_(move), hopShake_(hopShake), chime_(chime) {}

  NodeRef NextStepMask;

  /// Dims the kitchen, brings the node to `pos` and grows it to `size`. Returns at once.
  void StepEndAnimation2(const NodeOrName& name, float size, bool PlayParticle = true,
                         std::string ParticlePath = {}, Vec3 pos = Vec3(0));
  /// The same, but the node hops to the local `pos`, its own tweens running on.
  void StepEndAnimation22(const NodeOrName& name, float size, bool PlayParticle = true,
                          std::string ParticlePath = {}, Vec3 pos = Vec3(0));
  /// Ends the showcase: hides the node, in the pose that the latest showcase began from.
  void StepEndAnimationOverDo(const NodeOrName& name);

  /// Shows Next and waits for its tap, which ends the node's showcase behind the cross-fade and hides
  /// `props`.
  [[nodiscard]] Wait NextTappedAfterShowcase(const NodeOrName& name, Ad ad = Ad::None,
                                             std::vector<std::string> props = {});
  /// The same for a step that showed off several nodes at once.
  [[nodiscard]] Wait NextTappedAfterShowcase(std::vector<std::string> names, Ad ad = Ad::None);

  /// How a step ends: its voice, the showcase of what it made, a burst with the level's chime, and a while
  /// later Next, whose tap ends the showcase. A level keeps a row a step.
  struct Finale {
    const char* voice;
    const char* node;
    /// By `StepEndAnimation2`, by `StepEndAnimation22`, or none: Next still hides the node.
    enum Arrival { Moves, Hops, None } arrival;
    float size;
    const char* particle;
    Vec3 particleAt;
    float seconds;  ///< From the burst to Next.
    Ad ad = Ad::None;
    /// Where a node that moves is shown off.
    Vec3 at = Vec3(0);
    std::vector<std::string> props = {};  ///< Others that Next puts away.
  };
  /// Plays the step's finale, and waits for Next.
  Routine ShowOff(Finale finale);

  /// One of several nodes shown off side by side, and the world point it moves to.
  struct Placed {
    const char* node;
    Vec3 at;
  };
  /// Shows off every node at once, each at its own point, all at one size; gives their names, for Next.
  std::vector<std::string> ShowSideBySide(std::span<const Placed> nodes, float size);
  /// A finale that shows off several nodes side by side.
  struct Lineup {
    const char* voice;
    std::span<const Placed> nodes;
    float size;
    const char* particle;
    Vec3 particleAt;
    float seconds;  ///< From the burst to Next.
    Ad ad = Ad::None;
  };
  Routine ShowOff(Lineup lineup);
  /// For a showcase that comes in a few seconds, when its first foresight may have been let go since.
  void ForeseeShowcase();

 private:
  /// The dimmed kitchen ends every step: it is decoded ahead for the first, and again for each next.
  void OnStart() override { ForeseeShowcase(); }
  NodeRef BeginShowcase(const NodeOrName& name);
  void DimKitchen();
  /// Its code's tweens and the scene's, which the kill alone would spare.
  static void StopTweens(NodeRef node);
  Routine Present(Tween arrival, NodeRef node, float size, std::string particlePath, float shake = 0);
  /// The sound of a finale's burst; none is a random chime.
  std::string_view ChimeSound() const;

  Showcase move_;
  float hopShake_;
  Chime chime_;

  Vec2 ObjBaseScale{0};
  Vec3 ObjBasePosition{0};
};
