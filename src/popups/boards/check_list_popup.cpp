/*
 * Hides the step marks and queues the book's picture before the base opens, since its preload
 * works through that list, and shows the book once it is loaded.
 */
#include "popups/boards/check_list_popup.h"

#include "engine/scene/wiring.h"
#include "engine/ui/image.h"

constexpr const char* kBook = "comm/openBook.png";

COMPONENT(CheckListPopup, BasePopUp) { FIELD(bg, step1, step2, step3, step4, step5); }

Routine CheckListPopup::Open() {
  for (Ref<Image> step : {step1, step2, step3, step4, step5}) {
    if (step) step->GetNode()->SetLocalScale(0);
  }
  preLoadTextures.push_back({.path = kBook});
  return BasePopUp::Open();
}

void CheckListPopup::OnFill() {
  BasePopUp::OnFill();
  bg->SetPicture(loadedSprite[kBook]);
}
