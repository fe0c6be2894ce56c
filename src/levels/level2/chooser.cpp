#include "levels/level2/chooser.h"

#include "engine/scene/wiring.h"
#include "levels/level2/game_view_controller.h"
#include "painting/render_texture_painter.h"

namespace Level2 {

void Chooser::OnOpen(bool isFirstTime) {
  if (!isFirstTime) return;
  SaveCosmeticSet(CrossLevelState::isLv2, "bool_isLv2_istrue");
  StartRoutine(PhotographTreat());
}

// The photo is taken before the buttons come in. Its painter starts only once the button is shown, and then
// takes the photo that it was given while it slept.
Routine Chooser::PhotographTreat() {
  const NodeRef photo = view->Get("treat_photo");
  const auto painter = photo->Get<RenderTexturePainter>();
  view->Get("treat_capture", true);
  co_await Until([painter] { return painter->SourceTexture() != nullptr; }, "the photo of the treat");
  view->Get("treat_capture", false);
  photo->SetActive(true);
  co_await Until([painter] { return painter->IsInited(); }, "the eat button");
  painter->SetSourceTexture(painter->SourceTexture());
}

void Chooser::StartEating() { Sibling<GameViewController>()->StartEating(); }

void Chooser::StartMakeup() {
  view->Get("lv2dec", false);
  Sibling<GameViewController>()->StartMakeup();
}

COMPONENT(Chooser, EndingChooser) {}

}  // namespace Level2
