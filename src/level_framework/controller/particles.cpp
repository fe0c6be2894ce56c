/*
 * Plays particle effects at a place, with or without a sound. The public methods choose an effect
 * by name, at random or by path, and turn the place into a position with Locate. Burst then drops
 * the request if either is missing, or else starts the sound, moves the effect there and plays it.
 * The effects are existing scene objects that are moved about, not copies, so two requests for the
 * same one share it.
 */
#include "engine/render/particles.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "level_framework/base_game_view_controller.h"
#include "tools/tool_sounds.h"

namespace {

constexpr int kChimeCount = 12;

// Moved first, so that the burst starts at the new place.
void PlayAt(Ref<Particles> particles, Vec3 position) {
  particles->GetNode()->SetPosition(position);
  particles->Play();
}

void Burst(Ref<Particles> particles, std::optional<Vec3> position, bool withSound, std::string_view sound) {
  if (!particles || !position) return;
  // An empty sound means a random chime. The draw starts at 0 and the names at 1, so a draw of 0
  // gives "magic/magic1".
  if (withSound)
    PlayEffect(sound.empty() ? fmt::format("magic/magic{}", 1 + Random().Range(0, kChimeCount)) : sound);
  PlayAt(particles, *position);
}

// If several share a name, the first in the list is taken; an unknown name gives an empty Ref,
// which Burst ignores.
Ref<Particles> Named(const std::vector<Ref<Particles>>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, [](const auto& each) { return each->GetNode()->name; });
  return found != list.end() ? *found : Ref<Particles>();
}

Ref<Particles> AnyOf(const std::vector<Ref<Particles>>& list) {
  return list.empty() ? Ref<Particles>() : Random().Pick(list);
}

// A missing position stays missing, so callers need not test it before raising it.
std::optional<Vec3> Above(std::optional<Vec3> position, float height) {
  if (position) position->y += height;
  return position;
}

}  // namespace

void BaseGameViewController::PlaySmallParticle(std::string_view parName, const Place& pos, bool opensound,
                                               std::string_view soundUrl) {
  Burst(Named(RandomSmallParticelList, parName), Locate(pos), opensound, soundUrl);
}

void BaseGameViewController::PlayBigParticle(std::string_view parName, const Place& pos, bool opensound,
                                             std::string_view soundUrl) {
  Burst(Named(RandomBigParticelList, parName), Locate(pos), opensound, soundUrl);
}

void BaseGameViewController::PlayRandomSmallParticle(const Place& pos, bool opensound,
                                                     std::string_view soundUrl) {
  const auto name = pos.node ? pos.node->name : std::nullopt;
  // A node given by its name gets the burst 0.5 above its position, so (1, 2) becomes (1, 2.5); a
  // node given directly, or a point, gets it right there.
  const auto position = name == "" ? Vec3(0) : Above(Locate(pos), name ? 0.5f : 0);
  Burst(AnyOf(RandomSmallParticelList), position, opensound, soundUrl);
}

void BaseGameViewController::PlayRandomBigParticle(const Place& pos) {
  // Big bursts are raised by 1 however the place is given, and come with a random chime.
  Burst(AnyOf(RandomBigParticelList), Above(Locate(pos), 1), true, {});
}

void BaseGameViewController::PlayParticleByPath(std::string_view url, const Place& pos) {
  // The path is searched with FindNode and not among the registered names.
  if (const NodeRef node = FindNode(url)) Burst(node->Get<Particles>(), Locate(pos), false, {});
}

void BaseGameViewController::PlayDecParticleByID(int /*num*/, const Place& /*pos*/) {
  partparent->Find("DecPs")->Child(0)->Get<Particles>()->Play();
}

void BaseGameViewController::ActiveParticleShow(Ref<Particles> ps, const Place& pos, std::string_view sound) {
  // An empty ps falls back on tool_small. Burst stays silent because the sound is played below,
  // even when the place is not found.
  Burst(ps ? ps : tool_small, Locate(pos), false, {});
  PlayEffect(sound);
}
