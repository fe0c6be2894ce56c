#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "popups/placement.h"

/// What the small dialogs share: a mask and a box, both invisible until the dialog is shown.
class Dialog : public Component {
 public:
  Ref<Image> mask;
  Ref<RectTransform> container;

 protected:
  template <class T>
  static Ref<T> Make(std::string_view templateName, NodeRef canvas) {
    const NodeRef node = PlaceTemplate(templateName, canvas);
    return node ? node->Get<T>() : nullptr;
  }

  void OnCreate() override;
  /// Sounds the click and disables the dialog. False if it has been answered already.
  bool TakeClick();
  /// Lets the game resume, calls back and destroys the dialog.
  void Finish(Action callBack);
};
