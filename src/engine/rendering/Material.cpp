/*
 * Stores a shader together with the values, textures and keywords set for it. A vector is looked
 * up among the material's own values first and then among the shader's defaults, so a change of
 * shader also changes whatever was not set here. The main texture has fields of its own; the
 * others live in slots that the setters add on demand.
 */
#include "engine/rendering/Material.h"

namespace Engine {

REFLECT(Material, type) {
    type.FIELD(_Shader).FIELD(_Values).FIELD(_Texture).FIELD(_Tiling).FIELD(_Offset).FIELD(_Textures).FIELD(_Keywords);
    type.Shorthand("Color", &Material::SetMainColor).Shorthand("$value", &Material::SetMainColor);
}

REFLECT(TextureSlot, type) {
    type.FIELD(Name).FIELD(Texture).FIELD(Tiling).FIELD(Offset);
}

Ref<Material> Material::Create(const Shader* shader) {
    if (!shader) {
        throw ArgumentError("A material needs a shader.");
    }
    const Ref<Material> material = DataAsset::Create<Material>();
    material->SetName(shader->Name);
    material->SetShader(shader);
    return material;
}

Ref<Material> Material::Plain(const Shader* shader) {
    static std::unordered_map<const Shader*, Ref<Material>> shared;
    // The first request for a shader leaves a null entry here, which is then filled. Later
    // requests get the same material, so a change to it shows wherever it is used.
    Ref<Material>& material = shared[shader];
    if (!material) {
        material = Create(shader);
    }
    return material;
}

void Material::SetShader(const Shader* shader) {
    // Ignoring null keeps the shader usable without a check, as `FindVector` does when it reads
    // the defaults.
    if (shader) {
        _Shader.Chosen = shader;
    }
}

bool Material::HasProperty(ShaderProperty property) const {
    // The main texture counts as present even while it is null. Another texture counts once it has
    // a slot, even if null was assigned to it.
    return property == MainTextureProperty || FindVector(property) || FindSlot(property);
}

std::optional<Vector4> Material::FindVector(ShaderProperty property) const {
    if (const std::optional<Vector4> value = _Values.Find(property)) {
        return value;
    }
    for (const Shader::Default& standard : GetShader()->Defaults) {
        if (standard.Property == property) {
            return standard.Value.ToVector4();
        }
    }
    // The main colour is white if neither the material nor the shader gives one. Any other unknown
    // property yields nothing, which `GetVector` turns into zeros.
    return property == MainColorProperty ? std::optional(Color::White.ToVector4()) : std::nullopt;
}

Ref<Texture> Material::GetTexture(ShaderProperty property) const {
    if (property == MainTextureProperty) {
        return _Texture;
    }
    const TextureSlot* const slot = FindSlot(property);
    return slot ? slot->Texture : nullptr;
}

Vector2 Material::GetTextureScale(ShaderProperty property) const {
    if (property == MainTextureProperty) {
        return _Tiling;
    }
    const TextureSlot* const slot = FindSlot(property);
    // Without a slot the answer is what a new slot would hold, and reading does not create one.
    return slot ? slot->Tiling : Vector2::One;
}

Vector2 Material::GetTextureOffset(ShaderProperty property) const {
    if (property == MainTextureProperty) {
        return _Offset;
    }
    const TextureSlot* const slot = FindSlot(property);
    return slot ? slot->Offset : Vector2::Zero;
}

// The slot is looked up only for properties other than the main texture, so the main one never
// gets a slot. A slot added here starts with a tiling of one and no offset.
void Material::SetTexture(ShaderProperty property, Ref<Texture> texture) {
    (property == MainTextureProperty ? _Texture : SlotFor(property).Texture) = texture;
}

void Material::SetTextureScale(ShaderProperty property, Vector2 scale) {
    (property == MainTextureProperty ? _Tiling : SlotFor(property).Tiling) = scale;
}

void Material::SetTextureOffset(ShaderProperty property, Vector2 offset) {
    (property == MainTextureProperty ? _Offset : SlotFor(property).Offset) = offset;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(_Keywords, keyword) != _Keywords.end();
}

void Material::EnableKeyword(std::string_view keyword) {
    // Keeps each keyword in the list once, however often it is enabled.
    if (!IsKeywordEnabled(keyword)) {
        _Keywords.emplace_back(keyword);
    }
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(_Keywords, keyword);
}

const TextureSlot* Material::FindSlot(ShaderProperty property) const {
    const auto found = std::ranges::find(_Textures, property, &TextureSlot::Name);
    return found != _Textures.end() ? &*found : nullptr;
}

TextureSlot& Material::SlotFor(ShaderProperty property) {
    const auto found = std::ranges::find(_Textures, property, &TextureSlot::Name);
    // Adding a slot may move the others in memory, so slot references and pointers must not be
    // kept beyond the next call that can add one.
    return found != _Textures.end() ? *found : _Textures.emplace_back(TextureSlot{.Name = property});
}

} // namespace Engine
