/*
 * Shrinks the icon and the text's parent to nothing at creation, then grows both to full size over
 * half a second once the component starts.
 */
#include "shell/story/new_message_box.h"

#include "engine/scene/wiring.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

COMPONENT(NewMessageBox, Component) {}

void NewMessageBox::OnCreate() {
  headIcon = GetNode()->Find("HeadIcon")->Get<Image>();
  messageText = GetNode()->Find("TextBG")->GetInChildren<Text>();
  messageText->GetNode()->Parent()->SetLocalScale(0);
  headIcon->GetNode()->SetLocalScale(0);
}

void NewMessageBox::OnStart() {
  Scale(messageText->GetNode()->Parent(), 1, 0.5f);
  Scale(headIcon->GetNode(), 1, 0.5f);
}
