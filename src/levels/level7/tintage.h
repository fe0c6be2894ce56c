#pragma once

#include "levels/level7/game_view_controller.h"

namespace Level7 {

/// Filling and closing the macarons, three at a time: the child lays three bottom shells on the board, pipes
/// chocolate onto each, and closes them with their top shells; then a second plate of three. At last the six
/// macarons go up onto the stand, which is shown off.
class Tintage : public Step {
 public:
  /// A plate's shells of one kind, bottoms or tops, and what the board does as each lands.
  struct ShellTurn {
    const char* handler;  ///< The name that the shells' listeners call.
    const char* prefix;   ///< The shells on the plate are this and their number.
    const char* bottom;   ///< The bottom shells on the board are this and their number.
    /// For top shells, where they close the macaron on the board: this, their number and "_2". None for
    /// bottoms.
    const char* lid;
    const char* voice;  ///< Said as each lands, if any.
    /// What follows the last of them.
    struct {
      const char* plateAway = nullptr;  ///< The emptied plate slides out.
      bool boardFull = false;           ///< The board takes no more shells.
      const char* particle;
      Vec3 at;
    } last;
  };

  /// A plate of bottoms, the bag that fills them and their tops: the board's turns `turn` and `turn + 1`.
  struct Batch {
    const char* plate;
    const char* voice;  ///< Said as its bottoms are offered.
    int turn;
    const char* bag;
    float beforeLids;      ///< How long the tops wait, offered, for their voice,
    float lidsVoiceDelay;  ///< which is said this much later.
    bool cheers;           ///< The board cheers once the three are closed.
    float beforeHops;      ///< How long the closed macarons wait before they hop,
    const char* hop;       ///< saying this as each hops,
    float rest;            ///< and how long the board rests then.
  };

  Routine MakeTintage();

  /// A shell from a plate has reached the board. Bound under the names of the turns' `handler`.
  Routine MoveCakeList(NodeRef shell, const ShellTurn& turn);
  /// A piping bag has reached a bottom shell of its batch.
  Routine Move2pipingbag_3(NodeRef bag, NodeRef shell);
  /// A macaron from the board has reached the stand.
  Routine MoveEndCakeList(NodeRef macaron, NodeRef stand);

  int movecakeIndex = 0;        ///< The number of the shell that landed last, in this turn.
  int movepipiangbagIndex = 0;  ///< Shells filled so far, over both batches: it picks the praise.

 private:
  // The beats of the step: each batch in three, and then the stand.
  Routine LayBottoms(const Batch& batch);
  Routine FillBottoms(const Batch& batch);
  Routine CloseLids(const Batch& batch);
  Routine FillStand();
};

}  // namespace Level7
