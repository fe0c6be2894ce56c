/*
 * Runs the board by moving whole icon bars about. A tool in the first bar parks the second bar
 * that is shown and slides its own into the scrolling content. An icon there acts through its
 * place among its siblings, which serves as the colour, pattern or file number. Which bar lies in
 * the content is also the only record of whether the pen is in hand: `Update` reads it each frame
 * to decide whether the pointer draws.
 */
#include "popups/decorate/base_decorate_popup_controller.h"

#include <filesystem>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/pixels.h"
#include "engine/render/sprite.h"
#include "engine/rig/slot.h"
#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/ui/ui_tweens.h"
#include "input/ui_touch_scale.h"
#include "input/world_pointer.h"
#include "level_framework/base_game_view_controller.h"
#include "painting/render_texture_painter.h"
#include "popups/decorate/base_decorate_item.h"
#include "popups/decorate/sticker.h"
#include "popups/dialogs/question_dialogs.h"
#include "shell/audio_manager.h"
#include "shell/current_level.h"
#include "shell/game_page_manager.h"
#include "tools/tool_icon_button.h"

namespace {

using Board = BaseDecoratePopupController;

constexpr int kMostStickers = 20;
constexpr int kNoPattern = -1;

// clang-format off
constexpr std::array<Rgba, 15> penColors{{
    {73, 197, 49},  {9, 255, 243},  {74, 74, 74},   {225, 225, 225}, {133, 82, 66},
    {121, 67, 134}, {48, 57, 153},  {246, 222, 0},  {246, 139, 0},   {246, 53, 0},
    {255, 83, 185}, {244, 83, 255}, {164, 83, 255}, {83, 96, 255},   {83, 181, 255}}};

// The tints of the background.
constexpr std::array<Board::HSV, 15> _hsvs{{
    {0, 0, 1},   {125, 0.38f, 1}, {0, 0, 0.34f},   {173, 2.16f, 0.63f}, {329, 1.08f, 1},
    {254, 2, 1}, {196, 1, 1},     {217, 0.69f, 1}, {176, 1, 1},         {152, 1, 1},
    {118, 1, 1}, {88, 1, 1},      {47, 1, 1},      {6, 1, 1},           {0, 1, 1}}};
// clang-format on

std::string Numbered(const std::string& path, int number) { return path + std::to_string(number) + ".png"; }

void Praise() {
  if (const auto page = GamePageManager::gamePageInstance) page->PlayRandomSound();
}

// Drops whatever was attached before, so that a click runs this one action.
void SetOnlyListener(Event<>& event, Action action) {
  event.RemoveAllListeners();
  event.Add(std::move(action));
}

void ShiftHue(Material& material, Board::HSV tint) {
  material.SetFloat("_Hue", tint.h);
  material.SetFloat("_Saturation", tint.s);
  material.SetFloat("_Value", tint.v);
}

}  // namespace

COMPONENT(BaseDecoratePopupController, BasePopUp) {
  FIELD(messageKey, defaultBgColorIndex, defaultPenColorIndex, defaultPatternIndex);
  FIELD(baseColorPath, patternPath, stickerPath, colorMat);
  METHOD(AddSticker, ShowSecondBar, ClearSecondBarContent, ClearAll);
  // These names are overloaded for an index and for an icon, so each lambda picks the one that
  // takes an icon.
  wiring.Method("ChangeBgColor", [](Board& board, NodeRef icon) { board.ChangeBgColor(icon); });
  wiring.Method("ChangePenColor", [](Board& board, NodeRef icon) { board.ChangePenColor(icon); });
  wiring.Method("ChangePattern", [](Board& board, NodeRef icon) { board.ChangePattern(icon); });
}

void Board::OnCreate() {
  baseDecorateItem = GetNode()->GetInChildren<BaseDecorateItem>();
  handTip = Part("HandUITip");
  secondContent = Part("BottomUI/ScrollBar/Viewport/Content");
  pencilIcons = WireSecondBar("PencilIcons", &Board::ChangePenColor);
  // The order must match the tools of the first bar, which open these by index.
  secondIcons = {pencilIcons, WireSecondBar("ColorIcons", &Board::ChangeBgColor),
                 WireSecondBar("PatternIcons", &Board::ChangePattern),
                 WireSecondBar("StickerIcons", &Board::AddSticker)};
  WireFirstBar();
  SetOnlyListener(Part("CloseBtn")->Get<UITouchScale>()->onTouchClick, Bind(&Board::Close));
}

NodeRef Board::Part(std::string_view path) const { return container->GetNode()->Find("Content")->Find(path); }

void Board::WireFirstBar() {
  const auto tools = Part("BottomUI/FirstBar")->GetAllInChildren<ToolIconButton>();
  for (size_t i = 0; i < tools.size(); ++i) {
    const Action showBar = Bind([this, i] { ShowSecondBar(secondIcons.at(i)); });
    // The last tool clears and the others open bars. With five tools, 0 to 3 open the four bars
    // and 4 asks to clear. With a sixth, tool 4 would want a fifth bar, and `at` would throw on
    // the click.
    SetOnlyListener(tools[i]->onClickEvent, i + 1 < tools.size() ? showBar : Bind(&Board::ClearAll));
  }
}

NodeRef Board::WireSecondBar(std::string_view name, void (Board::*choose)(NodeRef)) {
  const NodeRef bar = Part("SecondIcons")->Find(name);
  for (Ref<ToolIconButton> icon : bar->GetAllInChildren<ToolIconButton>(true)) {
    SetOnlyListener(icon->onClickEvent, Bind([=, this] { (this->*choose)(icon->GetNode()); }));
  }
  bar->SetActive(false);
  return bar;
}

Routine Board::Open() {
  // The level's controller is the view to wait for; with no current level there is no wait.
  checkViewLoaded = CurrentLevel();
  return BasePopUp::Open();
}

void Board::OnFill() {
  BasePopUp::OnFill();
  ChooseDefaults();
}

void Board::OnShow() {
  BasePopUp::OnShow();
  ShowSecondBar(pencilIcons);
}

void Board::OnClose() {
  BasePopUp::OnClose();
  // The level hears of it last, after the close listeners and the resume event, while the pop-up
  // still exists.
  if (!messageKey.empty()) TellLevelDone(messageKey, this);
}

void Board::ShowSecondBar(NodeRef bar) {
  // The content holds one bar at a time, so the old one has to leave first.
  ClearSecondBarContent();
  SlideIn(bar);
  const bool isPen = bar == pencilIcons;
  for (Ref<Collider> sticker : baseDecorateItem->stickerContainer->GetAllInChildren<Collider>(true)) {
    // Off while the pen bar is shown, which keeps strokes apart from the handling of stickers, and
    // on again with any other bar.
    sticker->SetEnabled(!isPen);
  }
  // The tip plays when the pen bar comes up; turning to another tool before it ends destroys it
  // early.
  if (handTip) isPen ? PlayHandTip() : Destroy(handTip);
}

void Board::ClearSecondBarContent() {
  if (secondContent->ChildCount() == 0) return;
  const NodeRef bar = secondContent->Child(0);
  // Leaving the content is also what takes the pen out of hand, see `IsPenInHand`.
  bar->SetParent(GetNode());
  RectOf(bar)->SetAnchoredPosition(Vec2(2000));
  bar->SetActive(false);
}

void Board::SlideIn(NodeRef bar) {
  bar->SetActive(true);
  bar->SetParent(secondContent);
  bar->SetLocalScale(1);
  const float width = RectOf(bar)->Size().x;
  // A bar 1000 wide starts at x 300 and slides to 0. The content takes the bar's width, so that it
  // scrolls over this bar and no further.
  RectOf(bar)->SetAnchoredPosition({0.3f * width, 0});
  RectOf(secondContent)->SetSize({width, RectOf(secondContent)->Size().y});
  RectOf(secondContent)->SetAnchoredPosition(Vec2(0));
  // An unfinished slide of the same bar would go on pulling at the position set above.
  KillTweens(bar);
  MoveAnchoredX(bar, 0, 1).Delay(0.1f).Ease(Ease::OutBack);
}

void Board::PlayHandTip() {
  handTip->SetActive(true);
  MoveAnchored(handTip, Vec2(50), 0.85f).Relative().Loops(4).OnComplete(Bind([this] { Destroy(handTip); }));
}

// The question of `ClearAll` lies over the item, and answering it must leave no mark.
bool Board::IsPenInHand() const {
  return pencilIcons->Parent() == secondContent && !ConfirmPopUpController::instance;
}

void Board::Update() {
  const bool draws = IsPenInHand() && Input::PointerHeld() && BaseDecorateItem::IsAt(PointerAtCamera());
  const auto paint = baseDecorateItem->mainPaint;
  // Ending the stroke in each frame that doesn't draw breaks the line where the pointer leaves the
  // item, so that coming back doesn't join the two points.
  draws ? paint->Drawing(Input::PointerPosition()) : paint->EndDraw();
}

void Board::ChangePenColor(int index, bool sound) {
  baseDecorateItem->mainPaint->paintType = RenderTexturePainter::PaintType::DrawLine;
  baseDecorateItem->mainPaint->penColor = penColors.at(index).ToColor().WithAlpha(1);
  if (sound) Praise();
}

void Board::ChangeBgColor(int index, bool sound) {
  if (!baseColorPath.empty()) {
    StartRoutine(LoadSpriteAndReplace(Numbered(baseColorPath, index), baseDecorateItem->baseDisplay));
  } else if (baseDecorateItem->colorSlot) {
    baseDecorateItem->colorSlot->SetDisplayIndex(index);
  } else if (colorMat) {
    ShiftHue(*colorMat, _hsvs.at(index));
  }
  if (sound) Praise();
}

void Board::ChangePattern(int index, bool sound) {
  if (patternPath.empty()) {
    if (baseDecorateItem->patternSlot) baseDecorateItem->patternSlot->SetDisplayIndex(index);
  } else if (index == kNoPattern) {
    baseDecorateItem->pattern->picture = {};
  } else {
    // Icons count from 0 and the files from 1: icon 0 loads number 1, and icon 4 loads number 5.
    StartRoutine(LoadSpriteAndReplace(Numbered(patternPath, index + 1), baseDecorateItem->pattern));
  }
  if (sound && index != kNoPattern) Praise();
}

void Board::AddSticker(NodeRef icon) {
  // This counts nodes, so a sticker that is still loading its picture or shrinking away takes up a
  // place.
  if (baseDecorateItem->stickerContainer->ChildCount() >= kMostStickers) {
    return void(AudioManager::Instance()->PlaySoundEffect("UI/Error", 1, 0.2f));
  }
  // A sticker counts double towards the next praise.
  Praise();
  Praise();
  const Picture picture = icon->Find("Icon")->Get<Image>()->GetPicture();
  const auto sticker =
      Sticker::Create(std::filesystem::path(picture.name).filename(), baseDecorateItem->stickerContainer);
  if (stickerPath.empty()) {
    sticker->Sibling<Sprite>()->picture = picture;
    // The collider is measured from the picture, so it can be fitted only once that is in place:
    // at once here, and below when the load reports back.
    return sticker->FitCollider();
  }
  StartRoutine(LoadSpriteAndReplace(Numbered(stickerPath, icon->SiblingIndex()), sticker->Sibling<Sprite>(),
                                    sticker->Bind(&Sticker::FitCollider)));
}

void Board::ClearAll() {
  const auto question = ConfirmPopUpController::CreateAlert();
  question->txtInfo->SetFontSize(question->txtInfo->FontSize() + 5);
  const auto clearIf = [this](bool yes) {
    if (yes) Clear();
  };
  question->Show("Delete it?", Bind(clearIf), "delete");
}

void Board::Clear() {
  ChooseDefaults();
  baseDecorateItem->mainPaint->ClearCanvas();
  for (NodeRef sticker : baseDecorateItem->stickerContainer->Children()) Destroy(sticker);
}

void Board::ChooseDefaults() {
  // Without sound, so that neither the opening nor a clearing asks for praise.
  ChangeBgColor(defaultBgColorIndex, false);
  ChangePenColor(defaultPenColorIndex, false);
  ChangePattern(defaultPatternIndex, false);
}
