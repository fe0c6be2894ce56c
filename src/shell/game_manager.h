#pragma once

#include <string_view>

/// Event names that belong to no one component.
class GameManager {
 public:
  static constexpr std::string_view EVENT_POPUP = "event_popup";
  static constexpr std::string_view EVENT_UIEVENT_SET_PROGRESS = "EVENT_UIEVENT_SET_PROGRESS";

  static GameManager& Instance() {
    static GameManager instance;
    return instance;
  }
};
