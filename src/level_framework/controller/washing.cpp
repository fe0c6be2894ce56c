// The washing place and its tap.

#include "input/sprite_touch.h"
#include "level_framework/base_game_view_controller.h"

namespace {

// Switches the two tap pictures opposite ways, so that exactly one of them is active.
void SetRunning(NodeRef wash, bool isRunning) {
  wash->Find("WaterTap/Open")->SetActive(isRunning);
  wash->Find("WaterTap/Close")->SetActive(!isRunning);
  wash->Find("Part")->SetActive(isRunning);
}

void FillBasin(NodeRef wash, Action onFull) {
  const NodeRef water = wash->Find("Water");
  SetRunning(wash, true);
  Fade(water->Child(0), 1, 2).Ease(Ease::Linear);
  // Both fades last 2 seconds; the end of this one closes the tap first and then reports the basin
  // full.
  Fade(water, 1, 2).Ease(Ease::Linear).OnComplete(Unowned([=] {
    SetRunning(wash, false);
    onFull();
  }));
}

}  // namespace

// Returns the touch area at once, before any water has run. `callback` comes later: after the
// player has used the tap and the two-second fill has ended.
Ref<SpriteTouch> BaseGameViewController::ShowWashPlace(Action callback) {
  const NodeRef wash = Get(bg->Find("WashPlace"), true);
  const NodeRef tap = wash->Find("WaterTap");
  const Action turnOn = Bind([=, this] {
    PlayAwardVo();
    PlayRandomSmallParticle(tap);
    FillBasin(wash, callback);
  });
  ShowClickHand(tap);
  ClickToolSet(turnOn, tap);
  return wash->Find("TouchErea")->Get<SpriteTouch>();
}

Routine BaseGameViewController::AddLiquid(LiquidType, Vec3, Vec3, Action, std::vector<NodeRef>) {
  co_await NextFrame();
}

Routine BaseGameViewController::Agitator(Vec3, Action, std::vector<NodeRef>) { co_await NextFrame(); }
