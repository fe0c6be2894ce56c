/*
 * Keeps the properties of materials by name and reads them from scene data. Numbers, colours and
 * blend factors share one map of four-component vectors, and textures have another. Reading a
 * material finds or makes the shared one of that name, then writes the given properties into it,
 * so they show on its other users too.
 */
#include "engine/render/material.h"

#include "engine/core/data.h"

namespace {

constexpr std::pair<std::string_view, Shader> kShaders[] = {
    {"sprite", Shader::Sprite}, {"paint", Shader::Paint}, {"scribble", Shader::Scribble},
    {"clip", Shader::Clip},     {"hue", Shader::Hue},     {"textureClip", Shader::TextureClip},
    {"wave", Shader::Wave},
};

template <class T>
T ValueOr(const std::map<std::string, T, std::less<>>& values, std::string_view name, T unset) {
  const auto found = values.find(name);
  return found == values.end() ? unset : found->second;
}

std::optional<Shader> FindShader(std::string_view name) {
  for (const auto& [known, shader] : kShaders) {
    if (known == name) return shader;
  }
  return std::nullopt;
}

// The name decides how the value is parsed and which map takes it. "name" itself is passed over,
// since it has already been used to find the material.
void ReadProperty(const Data& property, Material& material) {
  const std::string& name = property.key;
  const auto isOneOf = [&](std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, name) > 0;
  };
  if (isOneOf({"_Alpha", "_Cutoff", "_Hue", "_Saturation", "_Value"})) {
    material.SetFloat(name, property.As<float>());
  } else if (isOneOf({"_BlendSrc", "_BlendDst"})) {
    material.SetFloat(name, static_cast<float>(property.As<BlendFactor>()));
  } else if (isOneOf({"_MainTex", "_MaskTex", "_SourceTex", "_RenderTex"})) {
    material.SetTexture(name, property.As<TexturePtr>());
  } else if (name == "_Color") {
    material.SetColor(name, property.As<Color>());
  } else if (name != "name") {
    property.Fail(fmt::format("a scene cannot set \"{}\" on a material", name));
  }
}

}  // namespace

MaterialPtr Material::Named(std::string_view name) {
  static std::map<std::string, std::weak_ptr<Material>> inUse;
  // Without a slash, `find` gives `npos` and the whole name is taken as the shader, so "hue" and
  // "hue/board" both select `Shader::Hue`. They are still separate materials, because the full
  // name is the key.
  const auto shader = FindShader(name.substr(0, name.find('/')));
  if (!shader) return nullptr;
  auto& known = inUse[std::string(name)];
  MaterialPtr material = known.lock();
  // The map holds weak pointers, so an entry outlives its material. Once the last user lets go,
  // the next call makes a new one with no properties set.
  if (!material) known = material = Create(*shader);
  return material;
}

// The value fills all four components: 0.5 is read back by `GetVector` as (0.5, 0.5, 0.5, 0.5),
// and by `GetFloat` from the first.
void Material::SetFloat(std::string_view name, float value) { SetVector(name, glm::vec4(value)); }

void Material::SetVector(std::string_view name, glm::vec4 value) { numbers_[std::string(name)] = value; }

void Material::SetColor(std::string_view name, Color value) {
  SetVector(name, {value.r, value.g, value.b, value.a});
}

void Material::SetTexture(std::string_view name, TexturePtr value) {
  textures_[std::string(name)] = std::move(value);
}

void Material::SetBlend(BlendFactor source, BlendFactor destination) {
  SetFloat("_BlendSrc", static_cast<float>(source));
  SetFloat("_BlendDst", static_cast<float>(destination));
}

bool Material::Has(std::string_view name) const {
  return numbers_.contains(name) || textures_.contains(name);
}

// Reads the first component, so for a property set as a colour this is its red.
float Material::GetFloat(std::string_view name, float unset) const {
  return ValueOr(numbers_, name, glm::vec4(unset)).x;
}

glm::vec4 Material::GetVector(std::string_view name) const { return ValueOr(numbers_, name, glm::vec4(0)); }

// Shares its map with `GetVector`, but an unset name gives ones here and zeros there.
Color Material::GetColor(std::string_view name) const {
  const glm::vec4 value = ValueOr(numbers_, name, glm::vec4(1));
  return {value.r, value.g, value.b, value.a};
}

TexturePtr Material::GetTexture(std::string_view name) const {
  return ValueOr(textures_, name, TexturePtr());
}

void Read(const Data& data, Shader& shader) {
  const auto found = FindShader(data.Text());
  if (!found) data.Fail(fmt::format("there is no shader \"{}\"", data.text));
  shader = *found;
}

void Read(const Data& data, BlendFactor& factor) {
  // In the order of `BlendFactor`, because the index becomes the value: "SrcAlpha" and "5" both
  // give `BlendFactor::SrcAlpha`. Changing one list means changing the other.
  constexpr std::string_view kNames[] = {"Zero",
                                         "One",
                                         "DstColor",
                                         "SrcColor",
                                         "OneMinusDstColor",
                                         "SrcAlpha",
                                         "OneMinusSrcColor",
                                         "DstAlpha",
                                         "OneMinusDstAlpha",
                                         "SrcAlphaSaturate",
                                         "OneMinusSrcAlpha"};
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    if (data.Text() == kNames[i] || data.text == std::to_string(i)) return void(factor = BlendFactor(i));
  }
  data.Fail(fmt::format("there is no blend factor \"{}\"", data.text));
}

void Read(const Data& data, MaterialPtr& material) {
  if (data.IsNull()) return void(material = nullptr);
  // Plain text is the name itself, while a map must carry it under "name".
  const Data& name = data.IsMap() ? data.Require("name") : data;
  material = Material::Named(name.Text());
  if (!material) name.Fail("a material's name begins with its shader, as in \"clip/batter\"");
  if (!data.IsMap()) return;
  // Properties that are not listed keep what an earlier read or setter gave the shared material.
  for (const Data& property : data.Members()) ReadProperty(property, *material);
}
