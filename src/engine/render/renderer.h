#pragma once

#include "engine/render/sorting.h"
#include "engine/scene/component.h"

class DrawList;

/// A component that is drawn while it runs, by every camera that sees its node's layer.
/// In a scene the two fields are `layer` and `order`.
class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  SortingLayer sortingLayer;
  int sortingOrder = 0;

  /// The two fields, then the node's z and its place in the tree.
  virtual DrawOrder Order() const;

  /// Adds all that the list's camera sees, back to front.
  static void DrawAll(DrawList& list);

 protected:
  /// Must change nothing that the game can notice, as not every frame is drawn.
  virtual void Draw(DrawList& list) const = 0;
  virtual bool IsSeenBy(const DrawList& list) const;

 private:
  std::uint64_t serial_;
};
