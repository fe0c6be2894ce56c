/*
 * Turns pictures and triangles into world-space vertices, grouped in batches by draw state. Each
 * addition works out its state under the innermost clip and is dropped if clear or out of sight.
 * An opaque quad first cuts back or drops the batches added before it, and only then appends its
 * own vertices. `Submit` comes last: it tells the texture stream what is drawn and what is hidden,
 * then draws the batches in the order they were added.
 */
#include "engine/render/draw_list.h"

#include "engine/render/gpu.h"
#include "engine/render/texture_stream.h"

namespace {

// Half a step of an 8-bit channel, below which alpha rounds to nothing.
constexpr float kLeastAlpha = 0.5f / 255;
// In pixels.
constexpr float kTolerance = 0.01f;

bool IsNear(Vec2 a, Vec2 b) { return glm::distance(a, b) < kTolerance; }

// Edges that coincide count as enclosed.
bool Encloses(const Rect& outer, const Rect& inner) { return outer.Union(inner) == outer; }

// The four lines that cut `area` into nine. The borders run from the bottom left and from the top right.
std::array<Vec2, 4> SliceLines(const Rect& area, Vec2 low, Vec2 high) {
  // Where both borders exceed the area they shrink in proportion: borders of 8 and 12 in a width
  // of 10 give a fit of 0.5, so 4 and 6 with no middle. The sign carries them the right way across
  // a flipped area, and the tiny minimum avoids dividing by zero when there are no borders.
  const Vec2 fit =
      glm::min(glm::abs(area.Size()) / glm::max(low + high, 1e-6f), 1.f) * glm::sign(area.Size());
  return {area.min, area.min + low * fit, area.max - high * fit, area.max};
}

// A texture that repeats has no parts outside its first tile.
bool IsWithinOneTile(const Rect& uv) {
  // A zero size is refused because `ShareShowing` divides by it.
  return uv.Size().x != 0 && uv.Size().y != 0 &&
         Encloses(kWholeUv, Rect{glm::min(uv.min, uv.max), glm::max(uv.min, uv.max)});
}

// The share of a quad showing the part `uv` of its texture, which may be flipped, that shows `part` of it.
Rect ShareShowing(const Rect& part, const Rect& uv) {
  // With `uv` flipped to run from 1 to 0, a part from 0.25 to 0.5 gives 0.75 and 0.5, sorted to
  // 0.5 to 0.75. What falls outside the quad is cut off.
  const Vec2 from = (part.min - uv.min) / uv.Size(), to = (part.max - uv.min) / uv.Size();
  return Rect{glm::min(from, to), glm::max(from, to)}.Intersection(kWholeUv);
}

}  // namespace

DrawList::DrawList(const Rect& view, Vec2 pixels, LayerMask layers)
    : view_(view), pixelsPerUnit_(pixels / view.Size()), layers_(layers) {}

void DrawList::AddPicture(const Picture& picture, const Affine& toWorld, Color color,
                          const Material* material) {
  if (picture) AddQuad(picture.texture, toWorld, picture.Bounds(), picture.Uv(), color, material);
}

void DrawList::AddQuad(const TexturePtr& texture, const Affine& toWorld, const Rect& area, const Rect& uv,
                       Color color, const Material* material) {
  color = color * TintOf(material);
  if (color.a < kLeastAlpha) return;
  DrawState state = StateFor(texture, material);
  if (!Shows(state, toWorld.Bounds(area))) return;

  // Its x and y axes are one full width and height of the texture in the world, which is what the
  // choice of sampling measures.
  const Affine uvToWorld = toWorld * Stretch(uv, area);
  // Must be set before the steps below: both the opaque band and the inked parts depend on the
  // sampling.
  state.sampling = SamplingFor(*state.texture, uvToWorld);
  if (state.IsPlain() && state.texture->IsOpaque() && color.a >= 1) {
    // Replacing gives the same pixels as blending here, and lets the GPU turn blending off.
    state.destination = BlendFactor::Zero;
    // What lies beneath is cut away before this quad's vertices are pushed; afterwards, `DropAll`
    // would throw them out too.
    if (FillsView(state, uvToWorld, uv)) {
      DropAll();
    } else if (const auto rest = UncoveredBy(state, toWorld, area)) {
      ClipAll(*rest);
    }
  } else if (const auto band = OpaqueBandOf(state, area, uv); band && color.a >= 1) {
    if (const auto rest = UncoveredBy(state, toWorld, *band)) ClipAll(*rest);
  }
  // Six vertices a part. It stays zero when the shown part of the texture has no ink, and then no
  // batch is made.
  std::size_t count = 0;
  for (const Rect& part : PartsToDraw(state, uv)) {
    for (Vec2 corner : kQuadCorners) {
      const Vec2 at = glm::mix(part.min, part.max, corner);
      vertices_.push_back(
          {toWorld.Point(glm::mix(area.min, area.max, at)), glm::mix(uv.min, uv.max, at), color});
    }
    count += 6;
  }
  if (count > 0) AddToBatch(std::move(state), count);
}

void DrawList::AddSliced(const Picture& picture, const Affine& toWorld, const Rect& area, float unitsPerPixel,
                         Color color, const Material* material) {
  if (!picture) return;
  const Vec2 low(picture.slice.left, picture.slice.bottom), high(picture.slice.right, picture.slice.top);
  // The same cuts are made in the area and in the texture, so that cell by cell they correspond.
  // Each cell then goes through `AddQuad` and is culled on its own.
  const auto at = SliceLines(area, low * unitsPerPixel, high * unitsPerPixel);
  const auto uv = SliceLines(picture.Uv(), low / picture.texture->Size(), high / picture.texture->Size());
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const auto& lines) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      };
      AddQuad(picture.texture, toWorld, cell(at), cell(uv), color, material);
    }
  }
}

// Unlike a quad, this never hides what was added before, and it keeps the default smooth sampling.
void DrawList::AddTriangles(const TexturePtr& texture, const Affine& toWorld,
                            std::span<const Vertex> vertices, Color color, const Material* material) {
  color = color * TintOf(material);
  if (vertices.empty() || color.a < kLeastAlpha) return;
  Rect bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) bounds = bounds.Union({vertex.position, vertex.position});
  DrawState state = StateFor(texture, material);
  if (!Shows(state, toWorld.Bounds(bounds))) return;

  for (const Vertex& vertex : vertices)
    vertices_.push_back({toWorld.Point(vertex.position), vertex.uv, vertex.color * color});
  AddToBatch(std::move(state), vertices.size());
}

void DrawList::PushClip(const Rect& worldArea) {
  // Starting from a copy of the innermost clip keeps its mask, so a plain rectangle inside a
  // masked clip is still masked.
  Clip clip = clips_.empty() ? Clip{view_} : clips_.back();
  clip.area = clip.area.Intersection(worldArea);
  clips_.push_back(std::move(clip));
}

void DrawList::PushClip(const Picture& picture, const Affine& toWorld, const Rect& area) {
  PushClip(toWorld.Bounds(area));
  if (!picture) return;
  clips_.back().mask = picture.texture;
  // Inverted, because the mask is looked up from world positions: stretching goes from texture to
  // world.
  clips_.back().toMask = (toWorld * Stretch(picture.Uv(), area)).Inverse();
}

void DrawList::PopClip() { clips_.pop_back(); }

void DrawList::Submit() const {
  std::vector<DrawState> states;
  for (const Batch& batch : batches_) states.push_back(batch.state);
  TextureStream::Get().Prepare(states);
  TextureStream::Get().Foresee(hidden_);
  for (const Batch& batch : batches_)
    Gpu::Get().Draw(batch.state, std::span(vertices_).subspan(batch.first, batch.count));
}

DrawState DrawList::StateFor(const TexturePtr& texture, const Material* material) const {
  DrawState state = DrawState::For(texture, material);
  if (clips_.empty()) return state;
  const Clip& clip = clips_.back();
  state.ClipTo(clip.area);
  // The clip's mask replaces one set by the material; the two do not combine.
  if (clip.mask) std::tie(state.mask, state.toMask) = std::tie(clip.mask, clip.toMask);
  return state;
}

bool DrawList::Shows(const DrawState& state, const Rect& bounds) const {
  return bounds.Overlaps(state.clip ? state.clip->Intersection(view_) : view_);
}

Sampling DrawList::SamplingFor(const Texture& texture, const Affine& uvToWorld) const {
  // A single texel has the same colour under any filter, and one fixed answer lets plain quads of
  // different sizes share a state.
  if (texture.Size() == Vec2(1)) return Sampling::Exact;
  const Vec2 across = uvToWorld.x * pixelsPerUnit_, up = uvToWorld.y * pixelsPerUnit_;
  const Vec2 corner = (uvToWorld.origin - view_.min) * pixelsPerUnit_;
  // A texture of 100 by 50 texels must cover 100 by 50 pixels, unturned and unflipped, with its
  // corner on a whole pixel.
  if (IsNear(across, {texture.Width(), 0}) && IsNear(up, {0, texture.Height()}) &&
      IsNear(corner, glm::round(corner))) {
    return Sampling::Exact;
  }
  // Both directions must be small: a texture 200 texels wide counts as shrunk below 90 pixels, if
  // its height is reduced as far.
  const bool shrunk =
      glm::length(across) < 0.45f * texture.Width() && glm::length(up) < 0.45f * texture.Height();
  return shrunk ? Sampling::Shrunk : Sampling::Smooth;
}

std::vector<Rect> DrawList::PartsToDraw(const DrawState& state, const Rect& uv) {
  const std::vector<Rect>& inked = state.texture->InkParts();
  // Other blending may change what lies under a clear pixel, and mipmaps reach further than the parts do.
  if (inked.empty() || !state.IsPlain() || state.sampling == Sampling::Shrunk) return {kWholeUv};
  if (!IsWithinOneTile(uv)) return {kWholeUv};
  std::vector<Rect> parts;
  for (const Rect& ink : inked) {
    const Rect part = ShareShowing(ink, uv);
    if (!part.IsEmpty()) parts.push_back(part);
  }
  return parts;
}

std::optional<Rect> DrawList::OpaqueBandOf(const DrawState& state, const Rect& area, const Rect& uv) {
  const Rect& band = state.texture->OpaqueBand();
  // Mipmaps blend the band with the rows beyond it.
  if (band.IsEmpty() || !state.IsPlain() || state.sampling == Sampling::Shrunk || !IsWithinOneTile(uv))
    return std::nullopt;
  const Rect share = ShareShowing(band, uv);
  if (share.IsEmpty()) return std::nullopt;
  // The shares are carried over to `area`, which may itself be flipped, hence the sorting.
  const Vec2 from = glm::mix(area.min, area.max, share.min), to = glm::mix(area.min, area.max, share.max);
  return Rect{glm::min(from, to), glm::max(from, to)};
}

bool DrawList::FillsView(const DrawState& state, const Affine& uvToWorld, const Rect& uv) const {
  // The view is taken in by a hundredth of a pixel, so that rounding errors do not spoil an exact
  // fit.
  const Vec2 slack = kTolerance / pixelsPerUnit_;
  const Rect view{view_.min + slack, view_.max - slack};
  // The view is carried back into texture coordinates, so that a turned picture can pass as well.
  // The transform must be invertible before that can be asked.
  return (!state.clip || Encloses(*state.clip, view)) && uvToWorld.IsInvertible() &&
         Encloses(uv, uvToWorld.Inverse().Bounds(view));
}

std::optional<Rect> DrawList::UncoveredBy(const DrawState& state, const Affine& toWorld,
                                          const Rect& area) const {
  // Turned, it covers no upright band.
  if (toWorld.x.y != 0 || toWorld.y.x != 0) return std::nullopt;
  const Rect covered = state.clip ? toWorld.Bounds(area).Intersection(*state.clip) : toWorld.Bounds(area);
  const Vec2 slack = kTolerance / pixelsPerUnit_;
  const bool wide = covered.min.x <= view_.min.x + slack.x && covered.max.x >= view_.max.x - slack.x;
  const bool tall = covered.min.y <= view_.min.y + slack.y && covered.max.y >= view_.max.y - slack.y;
  // The rest reaches a pixel into the band, so that every pixel that the band leaves is still drawn.
  const Vec2 pixel = 1.f / pixelsPerUnit_;
  Rect rest = view_;
  // Only a band that touches an edge leaves a single rectangle. In a view from 0 to 10 at 100
  // pixels a unit, a full-width band from 0 to 4 leaves 3.99 to 10. One across the middle would
  // leave two pieces, and gives nothing.
  if (wide && covered.min.y <= view_.min.y + slack.y) {
    rest.min.y = covered.max.y - pixel.y;
  } else if (wide && covered.max.y >= view_.max.y - slack.y) {
    rest.max.y = covered.min.y + pixel.y;
  } else if (tall && covered.min.x <= view_.min.x + slack.x) {
    rest.min.x = covered.max.x - pixel.x;
  } else if (tall && covered.max.x >= view_.max.x - slack.x) {
    rest.max.x = covered.min.x + pixel.x;
  } else {
    return std::nullopt;
  }
  return rest;
}

void DrawList::ClipAll(const Rect& area) {
  // After this each batch has a clip, which the loops below rely on when they dereference it. The
  // vertices of erased batches stay in place, so that `first` in the others still holds.
  for (Batch& batch : batches_) batch.state.ClipTo(area);
  // A batch that the bands cover whole, as two curtains drawn together do, is hidden as under a cover.
  for (const Batch& batch : batches_)
    if (batch.state.clip->IsEmpty()) hidden_.push_back(batch.state.texture);
  std::erase_if(batches_, [](const Batch& batch) { return batch.state.clip->IsEmpty(); });
}

void DrawList::DropAll() {
  // The textures are noted before the batches go. Vertices and batches are cleared together, as
  // batches index into the vertices.
  for (const Batch& batch : batches_) hidden_.push_back(batch.state.texture);
  vertices_.clear();
  batches_.clear();
  coversView_ = true;
}

void DrawList::AddToBatch(DrawState state, std::size_t count) {
  // Only the newest batch is compared, since joining an older one would change the drawing order.
  // The vertices are already pushed: with 18 in the list and a `count` of 6, a new batch starts at
  // 12.
  if (batches_.empty() || batches_.back().state != state)
    batches_.push_back({std::move(state), vertices_.size() - count, 0});
  batches_.back().count += count;
}
