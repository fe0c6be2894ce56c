/*
 * Registers components that merely hold data, so that a scene can fill the listed fields.
 */
#include "tools/tool_notes.h"

#include "engine/scene/wiring.h"
#include "tools/collision_trigger_tool.h"

// `toolDatas` is not listed, so it is not wired.
COMPONENT(ToolSoundSetting, Component) { FIELD(searchParents, toolPickClipPath, tools); }

COMPONENT(ToolTargetGenerator, Component) { FIELD(targetTransform, targetTemplate, targetNames, targetFind); }

COMPONENT(UguiToolInitalTool, Component) { FIELD(UguiTools, toolPickClipPath); }

COMPONENT(GameToolTarget, Component) {}
