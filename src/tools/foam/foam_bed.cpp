/*
 * Keeps a surface as a list of points, and a map from point to foam that says which of them are
 * covered. Laying and removing change the map at once, while the nodes grow or shrink behind it in
 * tweens, so counts and coverage run ahead of what is seen. Call `UseSurface` first: without
 * points nothing is laid and coverage stays 0.
 */
#include "tools/foam/foam_bed.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "tools/tool_sounds.h"

namespace {

constexpr float kDepthPerFoam = 0.01f;

// The text serves as an exact key, since lookups use the very points of `foamZonePoints`. Equal
// points would share one foam.
std::string KeyOf(Vec2 point) { return fmt::format("{}-{}", point.x, point.y); }

float EitherWay(float most) { return Random().Range(-most, most); }

}  // namespace

void FoamBed::UseSurface(ScribbleCheckData surface) {
  // Points that came with the surface win, and tracing is only for a surface that has none.
  if (surface.checkPoints.empty() && surface.picture)
    surface.Trace(*surface.picture, surface.picture->Size());
  foamZonePoints = std::move(surface.checkPoints);
  layingRadius_ = surface.gridSize.x / kPixelsPerUnit;
}

// The centre is moved into the container's space, so the radius is measured there too. A point at
// exactly `radius` is out of reach.
std::vector<Vec2> FoamBed::PointsNear(Vec3 worldPos, float radius) const {
  const Vec2 centre = foamAddContainer->ToLocal(worldPos);
  std::vector<Vec2> points;
  for (const Vec2 point : foamZonePoints) {
    if (glm::distance(centre, point) < radius) points.push_back(point);
  }
  return points;
}

std::vector<Vec2> FoamBed::BarePointsNear(Vec3 worldPos) const {
  std::vector<Vec2> points = PointsNear(worldPos, layingRadius_);
  std::erase_if(points, [this](Vec2 point) { return foamsDictionary.contains(KeyOf(point)); });
  return points;
}

float FoamBed::Coverage() const {
  return foamZonePoints.empty() ? 0 : static_cast<float>(FoamCount()) / foamZonePoints.size();
}

void FoamBed::LayFoam(Vec2 point) {
  // The point counts as covered before its foam has grown, so the next move cannot lay a second
  // one on it.
  const NodeRef foam = foamsDictionary[KeyOf(point)] = Clone(foamPrefab, foamAddContainer);
  const Vec2 offset{EitherWay(randomOffset), EitherWay(randomOffset)};
  // With a prefab scale of 1 and a `randomScale` of 0.5, foams end up between 0.5 and 1.5.
  const float scale = foamPrefab->LocalScale().x + EitherWay(randomScale);
  foam->SetLocalScale(0);
  foam->SetLocalPosition({point + offset, -kDepthPerFoam * foamAddContainer->ChildCount()});
  foam->SetActive(true);
  Scale(foam, scale, 0.3f).OnComplete(WhenGrown(foam, scale));
  PlayAddSound();
}

void FoamBed::RemoveFoam(Vec3 worldPos, float radius) {
  for (const Vec2 point : PointsNear(worldPos, radius)) {
    const auto entry = foamsDictionary.find(KeyOf(point));
    if (entry == foamsDictionary.end() || !ComesOff()) continue;
    // The entry leaves the map before the animation, so the point is bare at once and can take new
    // foam while the old one still shrinks.
    RemoveFoarmAnim(foamsDictionary.extract(entry).mapped());
  }
}

void FoamBed::RemoveFoarmAnim(NodeRef foam) {
  PlayRemoveSound();
  ShrinkAway(foam, 0.25f);
}

void FoamBed::ShrinkAway(NodeRef foam, float seconds) {
  // A foam may still be growing or swelling, and that tween would fight the shrinking over the
  // same scale.
  KillTweens(foam);
  Scale(foam, 0, seconds).OnComplete(Unowned([foam] { Destroy(foam); }));
}

void FoamBed::PlayAddSound() const { PlayEffect(addFoamSoundPath); }

void FoamBed::PlayRemoveSound() const { PlayEffect(removeFoamSoundPath); }
