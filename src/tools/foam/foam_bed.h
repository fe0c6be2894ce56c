#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "painting/scribble_check_data.h"

/// What every tool that lays foam keeps: the points of a surface, and at most one foam on each.
class FoamBed {
 public:
  /// The surface: a picture, centred on the container. Foam is laid within one cell's width of the tool.
  ScribbleCheckData checkData;
  NodeRef foamPrefab;  ///< Copied for each foam. Keep it inactive, and outside the container.
  NodeRef foamAddContainer;
  float addFoamCompleteRate = 0.95f;  ///< The share of the points to cover.
  float randomOffset = 0.25f;         ///< The most that a foam lies off its point, on each axis.
  float randomScale = 0.5f;           ///< The most that its scale differs from the prefab's.
  std::string addFoamSoundPath, removeFoamSoundPath;

  int FoamCount() const { return static_cast<int>(foamsDictionary.size()); }
  /// Forgets the foam, and leaves it where it is.
  void ClearFoamData() { foamsDictionary.clear(); }
  /// Takes off the foam whose points lie within `radius`, in the container's units.
  virtual void RemoveFoam(Vec3 worldPos, float radius);
  /// Shrinks one foam away and destroys it.
  virtual void RemoveFoarmAnim(NodeRef foam);

 protected:
  virtual ~FoamBed() = default;

  /// Takes the points of a surface, which are traced from its picture unless it has some already.
  void UseSurface(ScribbleCheckData surface);
  /// The points without foam that a tool at `worldPos` reaches.
  std::vector<Vec2> BarePointsNear(Vec3 worldPos) const;
  /// Grows a foam on the point.
  void LayFoam(Vec2 point);
  /// The share of the points that carry foam.
  float Coverage() const;

  virtual void PlayAddSound() const;
  virtual void PlayRemoveSound() const;
  /// What a foam does once it has grown to `scale`.
  virtual Action WhenGrown(NodeRef /*foam*/, float /*scale*/) const { return {}; }
  /// Asked of each foam under a cleaner.
  virtual bool ComesOff() const { return true; }
  static void ShrinkAway(NodeRef foam, float seconds);

 private:
  std::vector<Vec2> PointsNear(Vec3 worldPos, float radius) const;

  std::vector<Vec2> foamZonePoints;
  float layingRadius_ = 0;
  std::map<std::string, NodeRef> foamsDictionary;  ///< By the point's "x-y".
};
