#pragma once

#include <string>

#include "engine/scene/component.h"

/// A sticker on a decorate board. It faces the way it is dragged, and shrinks away if dropped off the item.
class Sticker : public Component {
 public:
  /// A new one, growing in. Give its sprite a picture, and then call `FitCollider`.
  static Ref<Sticker> Create(std::string name, NodeRef container);

  void FitCollider();

 private:
  void OnCreate() override;
  void AddDrag();
  bool IsOnItem() const;
  void FacePointer();
  void OnDrag();
  void OnDrop();

  float lastPointerX_ = 0;
};
