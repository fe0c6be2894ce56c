/*
 * Runs the eating scene. `EatingScence` shows both pictures and grows the tap button, and
 * `tapToEatButton` shrinks it again and activates the tool in each picture. `Eating` celebrates,
 * offers the way out through `Restart` and brings the button back, while both pictures are reset
 * for another helping. `SetEatCamera` stands apart and turns a capture of the scene into a
 * sprite's picture.
 */
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/raw_image.h"
#include "level_framework/base_game_ui_controller.h"
#include "level_framework/base_game_view_controller.h"
#include "painting/display_sprite_frames.h"
#include "painting/eat_capture.h"
#include "painting/paint_complete_checker.h"
#include "painting/render_texture_painter.h"
#include "shell/audio_manager.h"
#include "shell/block_layer.h"
#include "shell/game_page_manager.h"
#include "tools/tool_sounds.h"

namespace {

void ShowAtScaleZero(NodeRef button) {
  button->SetActive(true);
  button->Child(0)->SetActive(true);
  button->SetLocalScale(0);
}

// The pulse starts only after the growth, and swings between `size` and 10 more: 90 to 100 in the
// first round, 70 to 80 later.
void GrowAndPulse(NodeRef button, float size, float pulseSeconds, Action whenGrown = {}) {
  Scale(button, size, 1).OnComplete(Unowned([=] {
    Scale(button, size + 10, pulseSeconds).Yoyo();
    whenGrown();
  }));
}

}  // namespace

Routine BaseGameViewController::SetEatCamera(Ref<Sprite> sp, Action callback) {
  co_await Seconds(0.1f);
  for (NodeRef picture : {eatPic, eatPic2}) picture->Find("EatTool")->SetActive(false);
  eatPicPop->SetActive(true);
  co_await Seconds(0.15f);
  // Read while the capture node is still active; the next line switches it off.
  if (sp) sp->picture = Picture::Of(eatPicPop->Get<Captrue>()->pic->GetTexture());
  eatPicPop->SetActive(false);
  callback();
}

Routine BaseGameViewController::EatingScence(Action callback) {
  AddADS();
  ui->ShowShareBtn();
  BlockLayer::Show();
  eatPicPop->SetActive(true);
  co_await Seconds(0.2f);

  for (NodeRef picture : {eatPic, eatPic2}) picture->SetActive(true);
  eatPicPop->SetActive(false);
  ShowAtScaleZero(tapToEat);
  co_await Seconds(0.2f);

  callback();
  AudioManager::Instance()->StopSoundEffect("vocal/taptoeat");
  VoSound("taptoeat");
  // The block from the start of the scene stays until the button has its full size, 1 s after it
  // begins to grow.
  GrowAndPulse(tapToEat, 90, 1, Unowned([] { BlockLayer::Remove(); }));
}

void BaseGameViewController::Eating(Ref<RenderTexturePainter> completeName) {
  ShowNextBtn(Bind(&BaseGameViewController::Restart));
  completeName->ClearCanvas();
  botton->SetActive(false);
  VoSound("eatagain");
  const auto celebration = GamePageManager::gamePageInstance->quanpingParticle;
  celebration->GetNode()->SetPosition(Vec3(0));
  celebration->Play();
  StartRoutine(OfferAnotherHelping());
}

Routine BaseGameViewController::OfferAnotherHelping() {
  BlockLayer::Show();
  // The removal is booked at once for 1 s later, in step with the wait below.
  BlockLayer::Remove(1);
  co_await Seconds(1);

  ShowAtScaleZero(tapToEat);
  for (NodeRef picture : {eatPic, eatPic2}) picture->Child(0)->SetActive(false);
  GrowAndPulse(tapToEat, 70, 1.5f);
  PlayRandomBigParticle();
  tapToEat->Get<DisplaySpriteFrames>()->displayIndex = 1;
  co_await Seconds(0.5f);

  for (NodeRef picture : {eatPic, eatPic2}) {
    picture->Get<PaintCompleteChecker>()->Reset();
    picture->Get<RenderTexturePainter>()->ResetCanvas();
  }
}

void BaseGameViewController::tapToEatButton() {
  tapToEat->Child(0)->SetActive(false);
  Scale(tapToEat, 0.0f, 1).OnComplete(Bind([this] {
    // Ends the pulse begun by `GrowAndPulse`, which would otherwise go on scaling the button.
    KillTweens(tapToEat);
    tapToEat->SetActive(false);
    PlayEffect("UI/button_close");
    for (NodeRef picture : {eatPic, eatPic2}) picture->Find("EatTool")->SetActive(true);
  }));
}
