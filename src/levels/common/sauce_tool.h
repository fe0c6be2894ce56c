#pragma once

#include <string>

#include "level_framework/level_step.h"

class CollisionTriggerTool;

/// A bottle of sauce on the UI, which the child brings to the decorated treat once. It squeezes the sauce
/// down the treat, goes away, and offers the decoration pages' Next. Its scene names the sauce "CreamDec".
class SauceTool : public LevelStep<> {
 public:
  std::string bagui = "SauceDecToolUI";  ///< The tool, and the sound of its squeeze.
  std::string tempUrl;                   ///< A picture for the sauce; without one it keeps its own.
  bool isSyrupBule = false;              ///< The bottle stays where it squeezed, and brings no Next.

  /// The UI forwards the tool's hover over the treat. The tool is found by its name, whatever hovers.
  Routine OnSauceDecToolUIHover(Ref<CollisionTriggerTool> c);

 private:
  /// The tool squeezes the sauce down the treat.
  Routine Squeeze(NodeRef tool, NodeRef sauce);
  Routine JumpAway();
  /// The sauce sparkles, and the pages' Next shows.
  void OfferNext(NodeRef tool);
};
