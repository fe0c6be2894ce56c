/*
 * Runs the chat as a cycle of tap and voice. SetWaitingForTap opens and shuts the tap area
 * together with its hint hand. A tap shuts both and adds a bubble; the end of that bubble's voice
 * calls CheckMessageFinished, which opens them again or reports the end. `_currentMessageIndex`
 * counts the messages already added and decides between the two.
 */
#include "shell/story/message_view.h"

#include "engine/scene/scene.h"
#include "engine/scene/wiring.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "input/ui_touch_scale.h"
#include "shell/audio_manager.h"
#include "shell/story/letters.h"
#include "shell/story/new_message_box.h"
#include "shell/story/story_motions.h"

COMPONENT(MessageView, Component) {
  FIELD(handClickTip, messageCsv, OnMessageFinished);
  METHOD(StartMessage, OnMessageViewClick, ShowNextMessage);
}

namespace {

constexpr size_t kColumns = 3;
constexpr int kSender = 1;

// Ten units for each 22 letters, plus one more ten and a fixed 82: 44 letters give (2 + 1) * 10 +
// 82 = 112.
float BubbleHeight(std::string_view text) { return (CountLetters(text) / 22 + 1) * 10 + 82; }

}  // namespace

void MessageView::OnCreate() {
  _messageContent = GetNode()->Find("Mask/Content");
  if (const NodeRef mask = GetNode()->Find("Mask")) _messageClickView = mask->Get<Image>();
  ReadData();
}

void MessageView::ReadData() {
  if (!messageCsv) return;
  ForEachDataRow(messageCsv->text, kColumns, [this](const CSV::Row& row) {
    // The columns are role, sound, text. If the role is no integer, ParseInteger throws before
    // anything is pushed, and ForEachDataRow drops the row.
    messageDatas.push_back({ParseInteger(row[0]), row[1], row[2]});
  });
}

void MessageView::OnStart() {
  if (_messageContent) messageContentStartYPos = RectOf(_messageContent)->AnchoredPosition().y;
  if (_messageClickView) {
    // Taps stay off until StartMessage invites the first one.
    _messageClickView->catchesTouches = false;
    _messageClickView->Sibling<UITouchScale>()->onTouchClick.Add(Bind(&MessageView::OnMessageViewClick));
  }
  RectOf(handClickTip)->SetAnchoredPosition({24, 120});
}

Routine MessageView::InviteFirstTap() {
  co_await EndOfFrame();
  SetWaitingForTap(true);
}

void MessageView::SetWaitingForTap(bool waiting) {
  _messageClickView->catchesTouches = waiting;
  handClickTip->SetActive(waiting);
}

void MessageView::OnMessageViewClick() {
  SetWaitingForTap(false);
  AudioManager::Instance()->PlaySoundEffect("Sounds/LV4/message");
  ShowNextMessage();
}

void MessageView::ShowNextMessage() {
  if (_currentMessageIndex >= messageDatas.size()) return;
  // The index moves on before the voice starts, so when the voice ends it already counts this
  // message.
  const MessageData& message = messageDatas[_currentMessageIndex++];
  AddNewMessage(message.roleIndex, message.voText, message.voFileName);
}

void MessageView::AddNewMessage(int index, const std::string& text, const std::string& vofName) {
  const NodeRef bubble = Instantiate(index == kSender ? "MessageSend" : "MessageRecieve", _messageContent);
  bubble->SetLocalScale(1);
  RectOf(bubble)->SetSizeDelta({RectOf(bubble)->SizeDelta().x, BubbleHeight(text)});
  const float length = AudioManager::Instance()->PlaySoundEffectWithCallBack(
      vofName, 1, 0, Bind(&MessageView::CheckMessageFinished));
  // Typing takes 80% of the voice: a 5 s voice gives 4 s of typing, so the words are complete
  // before CheckMessageFinished can invite the next tap.
  Retype(bubble->Get<NewMessageBox>()->messageText, text, length * 0.8f);
  CheckMessageViewDisplay();
}

void MessageView::CheckMessageViewDisplay() {
  // Starts at minus the content's height and adds the bubbles' heights: 450 of bubbles in a
  // content of 400 leave 50. The target counts from the starting position, not the current one, so
  // repeated scrolls don't add up.
  float overflow = -RectOf(_messageContent)->Size().y;
  for (const NodeRef bubble : _messageContent->Children()) {
    if (bubble->IsActiveSelf()) overflow += RectOf(bubble)->Size().y;
  }
  if (overflow > 0) MoveAnchoredY(_messageContent, messageContentStartYPos + overflow, 0.5f);
}

void MessageView::CheckMessageFinished() {
  if (_currentMessageIndex == messageDatas.size()) return OnMessageFinished();
  SetWaitingForTap(true);
}
