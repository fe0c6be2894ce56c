#pragma once

#include <string>
#include <string_view>

#include "engine/scene/event.h"
#include "engine/ui/text.h"
#include "popups/dialogs/dialog.h"

/// A dialog that is answered with yes or no. Its makers put it under the node "Canvas".
class QuestionDialog : public Dialog {
 public:
  Ref<Text> txtInfo;
  /// Says the same as the text, for a player who cannot read.
  Ref<Image> illustration;
  /// Gets the answer once the dialog has closed.
  Event<bool> OnCallBack;

  /// `picture` names one of "popups/pictures": "quit", "reset", "delete", "leave". With none, the template's
  /// own stays.
  void Show(const std::string& info, Callback<bool> callBack = {}, std::string_view picture = {});
  void OnClickYES() { Answer(true); }
  void OnClickNO() { Answer(false); }

 protected:
  /// An empty text leaves the template's.
  virtual void SetInfo(const std::string& info);

 private:
  void Answer(bool result);
  void Report();

  bool m_result = false;
};

class ConfirmPopUpController : public QuestionDialog {
 public:
  /// The one that exists now, if any.
  static inline Ref<ConfirmPopUpController> instance;

  static Ref<ConfirmPopUpController> CreateAlert();
  static Ref<ConfirmPopUpController> CreateRestart();

 private:
  void OnCreate() override;
  void SetInfo(const std::string& info) override { txtInfo->SetText(info); }
};

class AlertPopUpController : public QuestionDialog {
 public:
  static inline Ref<AlertPopUpController> instance;

  static Ref<AlertPopUpController> Create();

 private:
  void OnCreate() override;
};

class CongratulationPopUpController : public QuestionDialog {
 public:
  static inline Ref<CongratulationPopUpController> instance;

  static Ref<CongratulationPopUpController> Create();
  void OnClickScreen() { OnClickYES(); }

 private:
  void OnCreate() override;
};
