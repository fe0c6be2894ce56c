#pragma once

#include <optional>
#include <vector>

#include "levels/common/step_controller.h"

/// One thing that a level pours: a bottle, jar, spoon or pot that the child has brought to its target. The
/// tool goes to its pouring point, shows its stream while what it pours grows and what it holds runs out,
/// sways over the target, puts its stream away and turns upright again; then it may settle, and it leaves. A
/// level keeps a table of these, one row for each thing poured, and plays a row with `Pour`.
struct PourRow {
  /// Where the pouring point is reckoned from: a point, or a node's position. None is the target.
  std::optional<Place> from;
  Vec3 offset{0};  ///< Added to it.
  /// The point is the tool's world position, or it is given to its local position (for a tool whose parent
  /// stands at the origin, unscaled, the same place).
  enum class Aim { World, Local } aim = Aim::World;
  /// The local angle that the tool turns to on its way there. None keeps the angle it was held at.
  std::optional<float> tilt;
  float travel = 0.2f;            ///< Seconds to the pouring point, and for the turn.
  std::optional<float> righting;  ///< Seconds for the turn upright again; none is `travel`.

  // The pour.
  int stream = 0;  ///< The tool's child that is shown while it pours.
  /// A node shown with the stream, such as a sound that loops.
  const char* loop = nullptr;
  /// The tool's sprite frame while it pours, if it has one for it; it turns back to its first once upright.
  int pouringFrame = -1;
  bool squeezed = false;  ///< The tool's own scene tween plays from the pour's start, as a bag is squeezed.
  /// What grows while it pours: a node by name, or the target's child of that number; to `to`, uniformly.
  struct Fill {
    const char* node = nullptr;
    int targetChild = -1;
    float to = 1;
    bool shows = false;  ///< It is hidden until the pour begins.
  };
  std::vector<Fill> fills;
  int emptied = -1;      ///< The tool's child that shrinks to nothing as it pours, if any.
  int fadesOut = -1;     ///< The tool's child that fades out as it pours, if any.
  float seconds = 1.5f;  ///< For the fills and what the tool loses.
  struct Cue {
    const char* voice;  ///< Through `VoSound`.
    float at = 0;       ///< Seconds after the pour begins.
  };
  std::vector<Cue> sounds;
  /// The sway: by this much along local x and y and back, leg after leg, each of `legSeconds`. An odd number
  /// of legs ends away from where it began.
  Vec2 sway{0, 0.5f};
  float legSeconds = 0.5f;
  int legs = 3;

  // What follows, once the sway is over.
  float targetWobble = 0;             ///< Degrees of a wobble of the target, if any.
  const char* particle = nullptr;     ///< A big particle, with a chime,
  std::optional<Place> particleAt;    ///< there; none is at the target.
  const char* sparkleOver = nullptr;  ///< A small particle, with a chime, over this node.
  // The stream goes and the tool turns upright, and then:
  bool turnsUpright = true;  ///< Otherwise it leaves as it was tipped, at once.
  bool settles = false;      ///< It wobbles, sparkles and rests a moment.
  bool raisesCanGo = false;  ///< The step flag.
  bool jumpsAway = true;     ///< Otherwise it stays where it is, locked, for the level to send.
};

/// Plays the row: the tool, taken from the hand at once, pours into the target. `poured` runs as the sway
/// ends, before what follows. The routine ends once the tool has turned upright and settled, as it starts to
/// jump away.
Routine Pour(StepController& view, NodeRef tool, NodeRef target, PourRow row, Action poured = {});

/// Pours into one of the targets still waiting, which leaves the list. After the last the tool raises the
/// step flag and jumps away; before it, the tool rests `rest`, goes home and is offered again towards the
/// next.
Routine PourInTurn(StepController& view, NodeRef tool, NodeRef target, std::vector<NodeRef>& waiting,
                   PourRow row, Action poured = {}, float rest = 0);
