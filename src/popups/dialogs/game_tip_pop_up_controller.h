#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/ui/text.h"
#include "popups/dialogs/dialog.h"

/// A tip with one button.
class GameTipPopUpController : public Dialog {
 public:
  /// The one that exists now, if any.
  static inline Ref<GameTipPopUpController> instance;

  Ref<Text> word;
  /// Once it has closed.
  Event<> OnCallBack;

  /// Under the node tagged "Canvas".
  static Ref<GameTipPopUpController> CreateAlert();
  void Show(const std::string& tip, Action callBack = {});
  void OnClickClose();

 private:
  void OnCreate() override;
};
