#pragma once

#include "engine/render/renderer.h"

/// Draws the graphics of its node and below, in tree order, at one place in the order that it shares with
/// sprites: the layer "UI" unless set. A canvas within another gives its part of the tree a place of its own.
///
/// An outermost canvas that was given no scale takes 0.01, so that a canvas unit is a screen pixel.
class Canvas : public Renderer {
 public:
  Canvas() { sortingLayer = "UI"; }

 protected:
  void OnCreate() override;
  void Draw(DrawList& list) const override;
  /// Each graphic goes by the layer of its own node.
  bool IsSeenBy(const DrawList&) const override { return true; }
};
