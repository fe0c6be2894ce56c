#pragma once

#include <string>

#include "levels/level3/game_view_controller.h"

class CollisionTriggerTool;

namespace Level3 {

/// A bottle of sauce on the UI, which the child brings to the treat once. It squeezes the sauce down the
/// treat, goes away, and offers the decoration pages' Next.
class SauceTool : public Step {
 public:
  std::string bagui = "SauceDecToolUI";  ///< The tool, and the sound of its squeeze.
  std::string tempUrl;                   ///< A picture for the sauce; without one it keeps its own.

  /// The UI forwards the tool's hover over the treat. The tool is found by its name, whatever hovers.
  Routine OnSauceDecToolUIHover(Ref<CollisionTriggerTool> c);
};

}  // namespace Level3
