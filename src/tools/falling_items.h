#pragma once

#include "engine/scene/component.h"

/// Destroys its node once that has sunk to a height in the world.
class SinkingItem : public Component {
 protected:
  explicit SinkingItem(float floor) : floor_(floor) {}

 private:
  void Update() override;

  float floor_;
};

/// A falling piece.
class KeLiOnTrigger : public SinkingItem {
 public:
  KeLiOnTrigger() : SinkingItem(-2) {}
};

/// A falling obstacle.
class BarrierDisa : public SinkingItem {
 public:
  BarrierDisa() : SinkingItem(-1) {}
};

/// A straw, which sinks by itself.
class StrawDisa : public SinkingItem {
 public:
  StrawDisa() : SinkingItem(-1.5f) {}

 private:
  void OnStart() override;
};

// Marks that a scene may put on such items. They do nothing.
class Drop : public Component {};
class bxo : public Component {};
class bbqc1p1 : public Component {};
