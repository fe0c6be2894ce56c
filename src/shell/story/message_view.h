#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "shell/story/table_reading.h"

class Image;

/// A chat window. Each tap adds the next message of a table and reads it aloud: see docs/stories.md.
class MessageView : public Component {
 public:
  struct MessageData {
    int roleIndex = 0;  ///< 1 is a sent message, any other a received one.
    std::string voFileName;
    std::string voText;
  };

  NodeRef handClickTip;
  std::optional<TextAsset> messageCsv;
  std::vector<MessageData> messageDatas;
  float messageContentStartYPos = 0;
  /// When the last message has been read.
  Event<> OnMessageFinished;

  /// Invites the first tap, at the end of this frame.
  void StartMessage() { StartRoutine(InviteFirstTap()); }
  void OnMessageViewClick();
  /// If there is one.
  void ShowNextMessage();

 private:
  void OnCreate() override;
  void OnStart() override;

  void ReadData();
  Routine InviteFirstTap();
  void SetWaitingForTap(bool waiting);
  void AddNewMessage(int index, const std::string& text, const std::string& vofName);
  /// Scrolls the newest bubble into view.
  void CheckMessageViewDisplay();
  void CheckMessageFinished();

  NodeRef _messageContent;       ///< The list of bubbles.
  Ref<Image> _messageClickView;  ///< The tap area.
  size_t _currentMessageIndex = 0;
};
