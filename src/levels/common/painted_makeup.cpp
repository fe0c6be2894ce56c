#include "levels/common/painted_makeup.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/wiring.h"
#include "input/ugui_drag.h"
#include "level_framework/base_game_ui_controller.h"
#include "levels/common/ending_chooser.h"
#include "painting/mask_cross_fade.h"
#include "painting/paint_complete_checker.h"
#include "painting/render_texture_painter.h"
#include "shell/audio_manager.h"
#include "shell/block_layer.h"
#include "tools/collision_trigger_tool.h"
#include "tools/scribble_tool.h"

namespace {

constexpr float kTripSeconds = 0.6f;
/// The bottom bar outlasts the cross-fade, and a pick on its way out would bring the brush back.
constexpr float kBarExitSeconds = 0.8f;
/// Time enough to decode the cover, and too little for a cover still held to be let go.
constexpr float kCoverAheadSeconds = 0.3f;

}  // namespace

void MakeupEnding::Enter(std::string_view voice, int background, std::initializer_list<NodeOrName> eating) {
  AudioManager::Instance()->PlayBgMusic("vocal/bgm5", true);
  view->VoSound(voice);
  view->ExChangeBG(background);
  view->Hide(eating);
}

void MakeupEnding::Cover(Action nextView) {
  MaskCrossFade::Instance()->CrossFade(std::move(nextView), {}, 0.5f);
}

Routine MakeupEnding::ForeseeCover(float seconds) {
  co_await Seconds(std::max(seconds - kCoverAheadSeconds, 0.f));
  MaskCrossFade::Foresee();
}

void MakeupEnding::ComeBack() { Sibling<EndingChooser>()->ComeBack(); }
void MakeupEnding::ForeseeComingBack() { Sibling<EndingChooser>()->Foresee(); }

bool PaintedMakeup::BeginPick(bool resetCoverage) {
  view->ClearNextAndBeforBtns();
  const bool wasTravelling = trip_.IsPlaying();
  // A trip that is not finished would bring an earlier pick, and a finished canvas reports again.
  trip_.Kill();
  Brush()->m_SendComplete = false;
  if (resetCoverage) Coverage()->Reset();
  Canvas()->ResetCanvas();
  return wasTravelling;
}

Tween PaintedMakeup::BringBrush(Action onReady) {
  view->Get(names_.brush, true);
  return Travel(names_.workingSpot, kTripSeconds, Bind([this, onReady = std::move(onReady)] {
                  Brush()->OpenDrag();
                  onReady();
                }));
}

Tween PaintedMakeup::ParkBrush(float seconds, Action onParked) {
  return Travel(names_.parkingSpot, seconds, std::move(onParked));
}

void PaintedMakeup::Swish(Ref<CollisionTriggerTool> brush) {
  const auto swish = brush->Sibling<AudioSource>();
  if (!swish->IsPlaying()) swish->Play();
}

void PaintedMakeup::Fill(std::string_view praise, Action onParked) {
  view->VoSound(praise);
  Canvas()->FillCanvas();
  Brush()->CancelDrag();
  ParkBrush(kTripSeconds, Bind([this, onParked = std::move(onParked)] {
              Brush()->m_SendComplete = false;
              onParked();
            }));
}

void PaintedMakeup::PutAway() {
  trip_.Kill();
  SetDraggable(false);
  view->SetPosition(names_.brush, view->Get(names_.parkingSpot)->Position(), false);
  view->ui->HideBottomSecondBar(false);
  BlockLayer::Show();
  BlockLayer::Remove(kBarExitSeconds);
}

Tween PaintedMakeup::Travel(const char* spot, float seconds, Action onArrival) {
  trip_.Kill();
  // A grab would stop the trip, and what it was to bring would never come.
  SetDraggable(false);
  trip_ = Move(view->Get(names_.brush), Vec2(view->Get(spot)->Position()), seconds);
  return trip_.OnComplete(Bind([this, onArrival = std::move(onArrival)] {
    SetDraggable(true);
    onArrival();
  }));
}

void PaintedMakeup::SetDraggable(bool isDraggable) {
  const NodeRef brush = view->Get(names_.brush);
  for (const Ref<BaseTool>& tool : brush->GetAll<BaseTool>()) tool->SetDragEnable(isDraggable);
  // The tools find their drag only once the brush has been shown.
  brush->Get<UGUIDrag>()->SetCanDrag(isDraggable);
}

Ref<ScribbleTool> PaintedMakeup::Brush() const { return view->Get(names_.brush)->Get<ScribbleTool>(); }

Ref<RenderTexturePainter> PaintedMakeup::Canvas() const {
  return view->Get(names_.canvas)->Get<RenderTexturePainter>();
}

Ref<PaintCompleteChecker> PaintedMakeup::Coverage() const {
  return Canvas()->Sibling<PaintCompleteChecker>();
}

COMPONENT(MakeupEnding, Component) {}
COMPONENT(PaintedMakeup, MakeupEnding) {}
