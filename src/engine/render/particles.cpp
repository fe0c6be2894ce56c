/*
 * Simulates and draws short-lived pictures thrown from a node. Play, Stop and Clear reach the
 * particle components of the whole family below, while everything else works on one component.
 * Update moves what is in flight before it emits, so a new particle is first moved in the next
 * update. Positions and velocities are held in world space, or in the node's own space when
 * `local` is set, and Throw, Move and Draw all have to follow that choice.
 */
#include "engine/render/particles.h"

#include "engine/core/clock.h"
#include "engine/render/draw_list.h"
#include "engine/scene/wiring.h"

COMPONENT(Particles, Renderer) {
  FIELD(pictures, colors, material, burst, rate, duration, delay, loop, playOnActive, local);
  FIELD(radius, box, direction, arc, speed, gravity, drag, life, size, angle, spin, sizeOverLife,
        alphaOverLife);
  METHOD(Play, Stop, Clear);
}

namespace {

constexpr int kMostParticles = 1000;

Vec2 Towards(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// Interpolates between evenly spaced steps: with {1, 1, 0} and a share of 0.75, `place` is 1.5 and
// the result 0.5. An empty list acts as a factor of 1.
float Sample(const std::vector<float>& steps, float share) {
  if (steps.empty()) return 1;
  const float place = share * (steps.size() - 1);
  const std::size_t before = place;
  // The limit on the second index serves a list of one step, which has no neighbour.
  return Lerp(steps[before], steps[std::min(before + 1, steps.size() - 1)], place - before);
}

}  // namespace

void Read(const Data& data, Spread& spread) {
  const auto ends = data.As<Vec2>();
  spread = {ends.x, ends.y};
}

void Particles::Play() {
  for (Ref<Particles> member : Family()) member->Begin();
}

void Particles::Stop() {
  for (Ref<Particles> member : Family()) member->emitting_ = false;
}

void Particles::Clear() {
  for (Ref<Particles> member : Family()) member->particles_.clear();
}

bool Particles::IsPlaying() const {
  return std::ranges::any_of(Family(),
                             [](Ref<Particles> member) { return member->emitting_ || member->Count() > 0; });
}

std::vector<Ref<Particles>> Particles::Family() const { return GetNode()->GetAllInChildren<Particles>(); }

void Particles::OnEnable() {
  if (playOnActive) Play();
}

void Particles::OnDisable() {
  emitting_ = false;
  particles_.clear();
}

// Not `IsRunning`: a parent that plays as it is activated is enabled before its children are.
void Particles::Begin() {
  // A round that does not loop starts over when played again; what is already in flight stays.
  if (!IsEnabled() || !GetNode()->IsActive() || (emitting_ && loop)) return;
  // The node's place in the tree is part of the seed so that nodes begun in the same frame do not
  // all throw alike.
  random_ = RandomStream(Clock::Frame() * 7919 + GetNode()->TreeOrder() * 31 + burst);
  emitting_ = burstIsDue_ = true;
  time_ = -delay;
  owed_ = 0;
}

void Particles::Update() {
  if (!particles_.empty()) Move(Clock::Delta());
  if (emitting_) Emit(Clock::Delta());
}

void Particles::Emit(float seconds) {
  time_ += seconds;
  if (time_ <= 0) return;
  // The fraction is carried over: at a rate of 30 and steps of 1/60 second, 0.5 is owed each time,
  // so every second update throws one. The exchange lets the burst count once per round.
  owed_ += rate * seconds + (std::exchange(burstIsDue_, false) ? burst : 0);
  for (; owed_ >= 1; --owed_) Throw();
  if (!loop && rate <= 0) emitting_ = false;
  if (!Clock::HasReached(time_, duration)) return;
  // The next loop gets its burst again but not the delay, as the time returns to 0 and not to
  // `-delay`.
  emitting_ = burstIsDue_ = loop;
  time_ = 0;
}

void Particles::Throw() {
  // Emit lowers `owed_` even when this returns early, so particles above the limit are dropped,
  // not postponed.
  if (pictures.empty() || Count() >= kMostParticles) return;
  const Affine toSpace = local ? Affine() : GetNode()->WorldTransform();
  const Vec2 heading = Towards(direction + Pick({-arc / 2, arc / 2}));
  const Vec2 inBox = Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} * box;
  // The square root spreads the starts evenly over the disc: a value of 0.25 gives half the
  // radius, which encloses a quarter of the area.
  const Vec2 inCircle = heading * radius * std::sqrt(random_.Value());
  // The root of the determinant is the node's mean scale, so stretching by 2 and 8 enlarges by 4.
  // Life has a lower bound because Draw divides by it.
  particles_.push_back({.position = toSpace.Point(inBox + inCircle),
                        .velocity = toSpace.Vector(heading * Pick(speed)),
                        .angle = Pick(angle),
                        .spin = Pick(spin),
                        .size = Pick(size) * std::sqrt(std::abs(toSpace.Determinant())),
                        .age = 0,
                        .life = std::max(Pick(life), Clock::kStep),
                        .picture = std::size_t(random_.Range(0, int(pictures.size()))),
                        .color = colors.empty() ? kWhite : random_.Pick(colors)});
}

void Particles::Move(float seconds) {
  // Local particles turn with the node, so gravity goes through the inverse to keep pulling down
  // in the world.
  const Vec2 pull = (local ? GetNode()->WorldTransform().Inverse() : Affine()).Vector({0, -gravity});
  // Exponential decay does not depend on the step: two half steps keep as much speed as a whole
  // one.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = (particle.velocity + pull * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Draw(DrawList& list) const {
  const Affine toWorld = local ? GetNode()->WorldTransform() : Affine();
  for (const Particle& particle : particles_) {
    // The index dates from Throw, so `pictures` must not shrink below it while the particle flies;
    // `at` would throw.
    const Picture& picture = pictures.at(particle.picture);
    const float share = particle.age / particle.life;
    // Makes `size` the length of the longer side: a picture of 2 by 1 units at size 0.3 is drawn
    // 0.3 by 0.15.
    const float scale =
        particle.size * Sample(sizeOverLife, share) / std::max(picture.Size().x, picture.Size().y);
    list.AddPicture(picture, toWorld * Affine::FromPose(particle.position, particle.angle, Vec2(scale)),
                    particle.color.WithAlpha(particle.color.a * Sample(alphaOverLife, share)),
                    material.get());
  }
}
