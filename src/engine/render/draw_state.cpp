/*
 * Translates a material's named properties into the state for one draw. `For` settles the texture
 * and blending, then lets the shader kind add its masks, clips and effects. The tint is worked out
 * apart from the state, so that shapes differing only in tint can still share a batch.
 */
#include "engine/render/draw_state.h"

namespace {

bool Paints(const Material& material) {
  return material.shader == Shader::Paint || material.shader == Shader::Scribble;
}

BlendFactor FactorOf(const Material& material, std::string_view name, BlendFactor unset) {
  return static_cast<BlendFactor>(material.GetFloat(name, static_cast<float>(unset)));
}

// Corners may come in either order: (4, 1) and (2, 3) become (2, 1) and (4, 3).
Rect Sorted(const Rect& corners) {
  return {glm::min(corners.min, corners.max), glm::max(corners.min, corners.max)};
}

Rect CornersOf(const Material& material, std::string_view name) {
  const glm::vec4 corners = material.GetVector(name);
  return {{corners.x, corners.y}, {corners.z, corners.w}};
}

void ApplyClips(const Material& material, DrawState& state) {
  for (const char* name : {"_MaskClip", "_ClipRect2"}) {
    if (material.Has(name)) state.ClipTo(Sorted(CornersOf(material, name)));
  }
  // The mask is assigned within the test; without a texture for it, `_ClipRect` clips nothing.
  if (!material.Has("_ClipRect") || !(state.mask = material.GetTexture("_MaskTex"))) return;
  Rect area = CornersOf(material, "_ClipRect");
  // Here the last two numbers are a size: (10, 20, 30, 40) ends at (40, 60).
  if (material.shader == Shader::TextureClip) area.max += area.min;
  // Taken before sorting, so that a flipped area flips its mask.
  state.toMask = Stretch(kWholeUv, area).Inverse();
  state.ClipTo(Sorted(area));
}

void ApplyShader(const Material& material, DrawState& state) {
  switch (material.shader) {
    case Shader::Scribble:
      state.texture = material.GetTexture("_SourceTex");
      state.reveal = material.GetTexture("_RenderTex");
      // Wholly opaque, as a canvas is until the first stroke wears it, it keeps every texel as it is, and
      // without it the driver draws the texture by its quicker path.
      if (state.reveal && state.reveal->IsOpaque()) state.reveal = nullptr;
      [[fallthrough]];
    case Shader::Paint:
      state.mask = material.GetTexture("_MaskTex");
      break;
    case Shader::Clip:
    case Shader::TextureClip:
      ApplyClips(material, state);
      break;
    case Shader::Hue:
      state.hueShift = Vec3(material.GetFloat("_Hue") / 360, material.GetFloat("_Saturation", 1),
                            material.GetFloat("_Value", 1));
      break;
    case Shader::Wave:
      state.wave = Vec2(material.GetFloat("_AngularVelocity") * (1 - material.GetColor("_Color").a),
                        material.GetFloat("_Strength"));
      break;
    case Shader::Sprite:
      break;
  }
}

}  // namespace

DrawState DrawState::For(const TexturePtr& texture, const Material* material) {
  DrawState state{texture};
  if (material) {
    if (!texture) state.texture = material->GetTexture("_MainTex");
    state.source = FactorOf(*material, "_BlendSrc", state.source);
    // Texels are uploaded with their alpha multiplied in, and a second multiplication would darken
    // soft edges.
    if (state.source == BlendFactor::SrcAlpha) state.source = BlendFactor::One;
    state.destination = FactorOf(*material, "_BlendDst", state.destination);
    state.cutoff = material->GetFloat("_Cutoff");
    ApplyShader(*material, state);
  }
  if (!state.texture) state.texture = Texture::White();
  return state;
}

// No clip means unlimited, whereas an empty one shows nothing.
void DrawState::ClipTo(const Rect& area) { clip = clip ? clip->Intersection(area) : area; }

bool DrawState::IsPlain() const {
  return source == BlendFactor::One && destination == BlendFactor::OneMinusSrcAlpha && !reveal && !mask;
}

Affine Stretch(const Rect& from, const Rect& to) {
  // `from` must have a size in both directions. Stretching 0.5 to 1 over 0 to 10 gives a scale of
  // 20 and an origin of -10.
  const Vec2 scale = to.Size() / from.Size();
  return {{scale.x, 0}, {0, scale.y}, to.min - from.min * scale};
}

Color TintOf(const Material* material) {
  if (!material) return kWhite;
  const Color color = material->GetColor("_Color");
  // The painting shaders ignore the alpha of `_Color`, but `_Alpha` still fades them.
  return color.WithAlpha((Paints(*material) ? 1 : color.a) * material->GetFloat("_Alpha", 1));
}
