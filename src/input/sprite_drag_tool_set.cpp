/*
 * Gives the scene wiring the names of the tool table's fields, for the component and for its rows.
 */
#include "input/sprite_drag_tool_set.h"

#include "input/scene_record.h"
#include "input/sprite_drag.h"

// A new `ToolData` field needs a line here, or the visitor does not see it.
static void EachMember(SpriteDragToolSet::ToolData& tool, auto visit) {
  visit("toolName", tool.toolName);
  visit("tool", tool.tool);
  visit("pickVoClip", tool.pickVoClip);
  visit("pickVoPath", tool.pickVoPath);
  visit("dragingClip", tool.dragingClip);
  visit("dragingSoundPath", tool.dragingSoundPath);
  visit("startDragClip", tool.startDragClip);
  visit("startDragSoundPath", tool.startDragSoundPath);
  visit("targetcolliders", tool.targetcolliders);
}

COMPONENT(SpriteDragToolSet, Component) { FIELD(searchParents, toolPickClipPath, tools, toolDatas); }
