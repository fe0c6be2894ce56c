#pragma once

#include "engine/scene/component.h"

class Image;
class Text;

/// One bubble of a `MessageView`, which pops open as it appears.
class NewMessageBox : public Component {
 public:
  // Found at creation: the child "HeadIcon", and the text within "TextBG".
  Ref<Image> headIcon;
  Ref<Text> messageText;

 private:
  void OnCreate() override;
  void OnStart() override;
};
