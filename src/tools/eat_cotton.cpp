/*
 * Polls the pointer each frame and turns a press outside the UI into one bite. The bite goes to
 * every canvas twice: once as a drawn hole, and once as a block of points for the checker on the
 * same node, whose progress decides when the tool is done. Finishing hides this node in the middle
 * of the frame's work, and the sounds and particles of that last tap still follow. The tap
 * counters pick the extra voices.
 */
#include "tools/eat_cotton.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "engine/scene/wiring.h"
#include "input/input_util.h"
#include "level_framework/base_game_view_controller.h"
#include "painting/paint_complete_checker.h"
#include "painting/render_texture_painter.h"
#include "tools/tool_sounds.h"

namespace {

// A bite counts as eaten a grid of screen pixels that has the finger at its lower left corner.
constexpr int kGridPoints = 20;
constexpr float kGridSpacing = 3;

// The points run up and to the right of the finger, 20 by 20 at 3 pixels apart. A finger at (100,
// 100) therefore marks from there to (157, 157), with 400 calls for each canvas.
void MarkEaten(Ref<PaintCompleteChecker> checker, Vec2 finger) {
  for (int column = 0; column < kGridPoints; ++column) {
    for (int row = 0; row < kGridPoints; ++row) checker->ClickDraw(finger + kGridSpacing * Vec2(column, row));
  }
}

void PlayAtPointer(Ref<Particles> particles) {
  particles->GetNode()->SetPositionXY(Input::PointerInWorld());
  particles->Play();
}

}  // namespace

void EatCotton::OnStart() {
  for (Ref<RenderTexturePainter> canvas : painterCanvas) {
    canvas->brushScale = penScale;
    if (penTex) canvas->penTex = penTex;
  }
}

void EatCotton::Update() {
  if (!Input::PointerPressed() || InputUtil::CheckMouseOnUI()) return;
  ClickTool();
  Munch();
  PlayAtPointer(click);
  if (click2) PlayAtPointer(click2);
}

void EatCotton::ClickTool() {
  for (Ref<RenderTexturePainter> canvas : painterCanvas) {
    const auto checker = canvas->Sibling<PaintCompleteChecker>();
    PlayEffect("Vo/eat");
    canvas->ClickDraw(Input::PointerPosition());
    MarkEaten(checker, Input::PointerPosition());
    if (checker->Progress() >= completeRate) Finish(canvas);
  }
}

void EatCotton::Finish(Ref<RenderTexturePainter> canvas) {
  if (parent) {
    for (NodeRef child : parent->Children()) child->SetActive(false);
  }
  basegameCon->Eating(canvas);
  GetNode()->SetActive(false);
}

void EatCotton::Munch() {
  PlayEffect("Vo/eat");
  // The counter `j` is raised before use, so the fifth tap plays "Vo/eat2", the tenth "Vo/eat3",
  // and "Vo/eat1" is first heard at the thirtieth.
  if (++nums % 5 == 0) {
    PlayEffect(fmt::format("Vo/eat{}", ++j % 6 + 1));
    if (click3) click3->Play();
  }
  if (nums % 6 == 0) PlayEffect("vocal/" + Random().Pick(decorationSoundName));
}

Routine EatCotton::DelayCallBack(float delay, Action callBack) {
  return BaseView::DelayCallBack(delay, std::move(callBack));
}

bool EatCotton::TakesPressAt(Vec2 point) const {
  // The point is taken into the canvas's own space, so the node's position, turn and scale count.
  // The canvas size is in pixels and must be divided into units before the two can be compared.
  return !InputUtil::isOnUI && std::ranges::any_of(painterCanvas, [point](Ref<RenderTexturePainter> canvas) {
    const Vec2 local = canvas->GetNode()->ToLocal({point, 0});
    return Rect::FromCenter(Vec2(0), canvas->CanvasSize() / kPixelsPerUnit).Contains(local);
  });
}

COMPONENT(EatCotton, Component) {
  FIELD(painterCanvas, penTex, penScale, click, click2, click3, completeRate, basegameCon);
  FIELD(decorationSoundName, parent);
  METHOD(ClickTool, InsGem, openRainBow, closeRainBow);
}
