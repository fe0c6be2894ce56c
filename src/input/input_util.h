#pragma once

#include "engine/ui/pointer_routing.h"

/// Tells things in the world when to leave a press to the UI.
struct InputUtil {
  /// Makes `CheckMouseOnUI` true wherever the pointer is. Set while the loading overlay stands.
  static inline bool isOnUI = false;

  static bool CheckMouseOnUI() { return isOnUI || IsPointerOverGameObject(); }
  static bool IsPointerOverGameObject() { return IsPointerOverUi(); }
  /// The same as `IsPointerOverGameObject`, since mouse and finger are one pointer.
  static bool CheckMouseOnUGUI() { return IsPointerOverUi(); }
};
