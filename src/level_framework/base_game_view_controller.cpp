/*
 * Gathers the shared nodes of a level by name and gives its routines their waits on the step flag.
 * `InitalGameTool` has to run before a step uses those nodes or the registry.
 */
#include "level_framework/base_game_view_controller.h"

#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "input/hints/tip_circle_controller.h"
#include "level_framework/base_game_ui_controller.h"
#include "shell/widgets/progress_indicator.h"
#include "tools/collision_trigger_tool.h"
#include "tools/scribble_tool.h"

namespace {

constexpr const char* kStepFlag = "the step flag: a handler, a scene tween's end or Next has to raise it";

// A scene may lack any of the shared nodes, and then only lacks what needs them.
NodeRef ChildOf(NodeRef parent, std::string_view name) { return parent ? parent->Find(name) : NodeRef(); }

std::vector<Ref<Particles>> ParticlesUnder(NodeRef group) {
  std::vector<Ref<Particles>> list;
  if (!group) return list;
  // Looks at direct children only, and skips those without particles.
  for (NodeRef child : group->Children()) {
    if (const auto particles = child->Get<Particles>()) list.push_back(particles);
  }
  return list;
}

}  // namespace

void BaseGameViewController::InitalGameTool() {
  partparent = FindNode("Particles");
  RandomSmallParticelList = ParticlesUnder(ChildOf(partparent, "SmallPs"));
  RandomBigParticelList = ParticlesUnder(ChildOf(partparent, "VitalPs"));
  make = ChildOf(container, "Make");
  dec = ChildOf(container, "Dec");
  ui = FindComponent<BaseGameUIController>();
  // Without a UI this stays empty, and so do the three tool nodes looked up under it.
  tools = ui ? ui->GetNode()->Find("Tools") : NodeRef();
  clickTool = ChildOf(tools, "ClickTool");
  touchtool = ChildOf(tools, "TouchTool");
  watermixer = ChildOf(tools, "WaterMixer");
  // Comes last, because the registry is built from the nodes found above.
  InitAllUseComponentDictionary();
}

Wait BaseGameViewController::CanGo() {
  // Lowers the flag in the same check that sees it raised, so one raise lets a single `CanGo`
  // through even if two routines wait. A flag raised before the wait began counts as well.
  return Until([view = Ref(this)] { return std::exchange(view->_canGo, false); }, kStepFlag);
}

Wait BaseGameViewController::PeekCanGo() {
  // Only reads the flag. It stays up until a `CanGo` or other code lowers it, so a second peek
  // would pass at once.
  return Until([view = Ref(this)] { return view->_canGo; }, kStepFlag);
}

COMPONENT(BaseGameViewController, BaseView) {
  FIELD(container, bg, iconD, indicator, circleTip, wave, captruCamers);
  FIELD(eatPic, eatPic2, eatPic3, eatPicPop, tapToEat, botton);
  METHOD(OnWaterMixerHover, PaintComplete, CancelPaint);
  METHOD(StartDec, StartBaking, Restart, PlayAgain, OnGameDone, AddADS, tapToEatButton);
}
