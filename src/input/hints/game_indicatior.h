#pragma once

#include <string_view>

#include "engine/scene/component.h"

/// The game's indicator: shows hints and small rewards when the event bus asks, while it is enabled. It
/// belongs under a canvas, as its templates are in canvas units. Each is made on first use and then reused.
class GameIndicatior : public Component {
 public:
  // Each event carries the arguments of its method.
  static constexpr std::string_view EVENT_SHOW_TAP = "EVENT_SHOW_TAP";
  static constexpr std::string_view EVENT_HIDE_TAP = "EVENT_HIDE_TAP";
  static constexpr std::string_view EVENT_SHOW_LEAN = "EVENT_SHOW_LEAN";
  static constexpr std::string_view EVENT_HIDE_LEAN = "EVENT_HIDE_LEAN";
  static constexpr std::string_view EVENT_SHOW_STAR = "EVENT_SHOW_STAR";
  static constexpr std::string_view EVENT_SHOW_EAT_PARTICLE = "EVENT_SHOW_EAT_PARTICLE";

  void ShowTap(Vec3 worldPosition);
  void HideTap();
  /// A rocking phone, mirrored for the right.
  void ShowLean(Vec3 worldPosition, bool directionRight);
  void HideLean();
  void ShowStar(Vec3 worldPosition);
  /// Ignored while the last one still plays.
  void ShowEatParticle(Vec3 worldPosition);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Show(NodeRef& copy, std::string_view templateName, Vec3 worldPosition);

  NodeRef tapIndicator_, leanIndicator_, starParticle_, eatParticle_;
};

/// Names the parts of the tap hint.
class TapIndicator : public Component {
 public:
  NodeRef area;
  NodeRef finger;
};
