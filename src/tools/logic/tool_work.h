#pragma once

// What the moves and steps of `CommonToolLogicManager` are made of.

#include "tools/collision_trigger_tool.h"
#include "tools/common_tool_logic_manager.h"

namespace ToolWork {

using ToolRef = Ref<CollisionTriggerTool>;

inline NodeRef TargetOf(ToolRef tool) { return tool->CurrentCollider()->GetNode(); }
void HideHints(NodeRef target);

/// Sparkles, a chime and now and then a word of praise. A `newParticle` can show beside the one before.
void Flourish(Vec3 position, bool newParticle = false);

// Both listen first, since a return without a tween is over within the call.
/// `onHome` runs after this return and after every later one.
void SendBackLasting(ToolRef tool, Action onHome);
void SendBackOnce(ToolRef tool, Action onHome);
/// Stops the tool's looped sound before `then`.
Action SilenceThen(ToolRef tool, Action then);

/// Has the end of each drag hide the bar. The tool's record remembers that this is seen to.
void HideBarAtDragEnd(ToolRef tool);

}  // namespace ToolWork
