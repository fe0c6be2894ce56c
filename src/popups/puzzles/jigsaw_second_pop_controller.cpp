/*
 * Scatters the pieces of a picture, lets them be dragged back and closes once they are all placed.
 * Init scatters the pieces and then unlocks them; a piece that meets its target goes through
 * OnPartHover, SpinIn and CountIn, and the last count starts Complete. Progress is m_Count
 * measured against the number of scatter points, so there has to be one point for each piece. The
 * level hears of the success only through the close event.
 */
#include "popups/puzzles/jigsaw_second_pop_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "input/ugui_drag.h"
#include "shell/audio_manager.h"
#include "shell/block_layer.h"
#include "shell/current_level.h"
#include "tools/collision_trigger_tool.h"

COMPONENT(JigsawSecondPopController, BasePopUp) {
  FIELD(topParts, topPartsPoints, bottomPartsPoints, handTip, maskLight, maskLights);
  FIELD(currentText, totalText, doneImage, doneParticle, crackSoundName, placeSoundName, finishShowDoneImage);
  FIELD(jigsawFinishedEvent);
  METHOD(OnPartHover, ShowLight, HideLight, Sort);
}

void JigsawSecondPopController::OnFill() {
  BasePopUp::OnFill();
  totalText->SetText(std::to_string(bottomPartsPoints->ChildCount()));
  SetPiecesDraggable(false);
}

void JigsawSecondPopController::OnShow() {
  BasePopUp::OnShow();
  StartRoutine(Init());
}

Routine JigsawSecondPopController::Init() {
  co_await Seconds(0.3f);
  AudioManager::Instance()->PlaySoundEffect(crackSoundName);
  // Taken before the pieces can be dragged, while topParts still holds them all.
  m_Childs = topParts->Children();
  for (NodeRef piece : m_Childs) Scatter(piece);
  // Lasts as long as the tweens in Scatter; a piece unlocked sooner could be dragged while they
  // still move it.
  co_await Seconds(2);
  SetPiecesDraggable(true);
  co_await Seconds(0.3f);
  if (handTip) ShowHandTip();
}

// A piece finds its point by name. Without a match it logs an error and stays where it is.
void JigsawSecondPopController::Scatter(NodeRef piece) {
  const NodeRef point = bottomPartsPoints->Find(piece->name);
  if (!point) return LogError("No scatter point for " + piece->Path());
  MoveLocal(piece, point->LocalPosition(), 2).Ease(Ease::InOutQuart);
  Scale(piece, point->LocalScale(), 2);
  RotateLocal(piece, point->LocalAngle(), 2, Turn::Beyond360);
}

void JigsawSecondPopController::SetPiecesDraggable(bool draggable) {
  for (NodeRef piece : topParts->Children()) piece->Get<UGUIDrag>()->SetEnabled(draggable);
}

void JigsawSecondPopController::ShowHandTip() {
  handTip->SetPosition(bottomPartsPoints->Child(0)->Position());
  handTip->SetActive(true);
  Move(handTip, topPartsPoints->Child(0)->Position(), 2).Loops();
}

void JigsawSecondPopController::OnPartHover(Ref<CollisionTriggerTool> tool) {
  StartRoutine(SpinIn(tool->GetNode(), tool->CurrentCollider()->GetNode()));
  HideLight();
  // The drag lives to the end of the frame, and a release before then would send the piece back.
  tool->SetDragEnable(false);
  // Without its collider the place cannot trigger again, but its node stays for SpinIn to read.
  Destroy(tool->CurrentCollider());
  Destroy(tool->Drager());
  Destroy(tool);
}

// The piece slides for half a second, swells, and from second 1 to 2.5 shrinks back while it
// turns. The added 720 gives two extra turns: a place at 30 degrees makes the target 750.
Routine JigsawSecondPopController::SpinIn(NodeRef piece, NodeRef place) {
  AudioManager::Instance()->PlaySoundEffect("UI/Click");
  Move(piece, place->Position(), 0.5f);
  Scale(piece, 1.2f, 0.4f).Delay(0.5f);
  Scale(piece, 1.0f, 1.5f).Delay(1).Ease(Ease::InBack);
  co_await RotateLocal(piece, place->LocalAngle() + 720, 1.5f, Turn::Beyond360)
      .Delay(1)
      .Ease(Ease::InOutQuart);
  CountIn(piece);
}

void JigsawSecondPopController::CountIn(NodeRef piece) {
  // The parent must be set before Sort, which moves only the children of topParts.
  piece->SetParent(topParts);
  Sort();
  if (!placeSoundName.empty()) AudioManager::Instance()->PlaySoundEffect(placeSoundName);
  Sparkle(piece);
  currentText->SetText(std::to_string(++m_Count));
  // Several pieces may be spinning at once. Each counts when its own spin ends, so only the last
  // to finish gets past this line.
  if (m_Count != bottomPartsPoints->ChildCount()) return;
  BlockLayer::Show();
  StartRoutine(Complete());
}

void JigsawSecondPopController::Sort() {
  // Names compare as text, so "10" comes before "2". Sending each piece in turn to the end then
  // leaves the siblings in this order.
  std::ranges::sort(m_Childs, {}, [](NodeRef piece) { return piece->name; });
  for (NodeRef piece : m_Childs) {
    if (piece->Parent() == topParts) piece->SetAsLastSibling();
  }
}

void JigsawSecondPopController::Sparkle(NodeRef where) {
  doneParticle->GetNode()->SetPosition(where->Position());
  doneParticle->Play();
  AudioManager::Instance()->PlaySoundEffect("UI/shiny");
}

void JigsawSecondPopController::FadeLights(float alpha, float delay) {
  const auto fade = [=](Ref<Image> light) {
    if (!light) return;
    // A hide waits 0.4 seconds before it fades; if it were not stopped, it would darken a light
    // shown in the meantime.
    KillTweens(light);
    Fade(light, alpha, 0.2f).Delay(delay);
  };
  fade(maskLight);
  std::ranges::for_each(maskLights, fade);
}

Routine JigsawSecondPopController::Complete() {
  if (finishShowDoneImage) {
    for (NodeRef piece : topParts->Children()) Fade(piece->Get<Image>(), 0, 0.3f);
    Fade(doneImage, 1, 1);
  }
  jigsawFinishedEvent();
  co_await Seconds(1);
  Sparkle(doneImage->GetNode());
  co_await Seconds(1.5f);
  BlockLayer::Remove();
  // Added only here, so a pop-up closed before the picture is complete does not report the level
  // as done.
  onCloseEvent.Add(Bind(&JigsawSecondPopController::Report));
  Close();
}

void JigsawSecondPopController::Report() {
  OnFinished();
  const std::string& name = GetNode()->name;
  // "RainbowPopup" gives "Rainbow". In a name without "Popup", find returns npos and the whole
  // name is used.
  TellLevelDone(name.substr(0, name.find("Popup")), this);
}
