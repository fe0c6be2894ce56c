#pragma once

#include "popups/base_pop_up.h"

/// An open book with up to five step marks. They start at scale 0: whoever opens it shows those that are due.
class CheckListPopup : public BasePopUp {
 public:
  Ref<Image> bg;  ///< The book.
  Ref<Image> step1, step2, step3, step4, step5;

 private:
  Routine Open() override;
  void OnFill() override;
};
