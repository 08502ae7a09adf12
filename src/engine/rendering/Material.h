#pragma once

#include "engine/rendering/ShaderValues.h"
#include "engine/rendering/Texture.h"

namespace Engine {

/// A texture of a material besides its main one.
struct TextureSlot {
    REFLECTED_VALUE(TextureSlot);

    ShaderProperty Name;
    Ref<Engine::Texture> Texture;
    Vector2 Tiling = Vector2::One;
    Vector2 Offset;
};

/// A shader with the values it draws with. `Instantiate` makes a copy; one made at run time lives until `Destroy`.
/// A property that the material does not have reads as zero, and setting it adds it.
class Material final : public DataAsset {
    REFLECTED(Material, DataAsset);

public:
    /// Named after the shader, which must not be null.
    static Ref<Material> Create(const Shader* shader);
    /// The shared white material of a shader, worn by renderers that were given none.
    static Ref<Material> Plain(const Shader* shader);

    /// Never null.
    const Shader* GetShader() const { return _Shader.Chosen; }
    /// Keeps all values. A null shader is ignored.
    void SetShader(const Shader* shader);

    bool HasProperty(ShaderProperty property) const;
    std::optional<Vector4> FindVector(ShaderProperty property) const;
    float GetFloat(ShaderProperty property) const { return GetVector(property).x; }
    Color GetColor(ShaderProperty property) const { return Color(GetVector(property)); }
    Vector4 GetVector(ShaderProperty property) const { return FindVector(property).value_or(Vector4()); }
    void SetFloat(ShaderProperty property, float value) { SetVector(property, {value, 0, 0, 0}); }
    void SetColor(ShaderProperty property, Color value) { SetVector(property, value.ToVector4()); }
    void SetVector(ShaderProperty property, Vector4 value) { _Values.Set(property, value); }

    Ref<Texture> GetTexture(ShaderProperty property) const;
    Vector2 GetTextureScale(ShaderProperty property) const;
    Vector2 GetTextureOffset(ShaderProperty property) const;
    void SetTexture(ShaderProperty property, Ref<Texture> texture);
    void SetTextureScale(ShaderProperty property, Vector2 scale);
    void SetTextureOffset(ShaderProperty property, Vector2 offset);

    /// "_Color" and "_MainTex".
    Color MainColor() const { return GetColor(MainColorProperty); }
    Ref<Texture> MainTexture() const { return _Texture; }
    Vector2 MainTextureScale() const { return _Tiling; }
    Vector2 MainTextureOffset() const { return _Offset; }
    void SetMainColor(Color color) { SetColor(MainColorProperty, color); }
    void SetMainTexture(Ref<Texture> texture) { _Texture = texture; }
    void SetMainTextureScale(Vector2 scale) { _Tiling = scale; }
    void SetMainTextureOffset(Vector2 offset) { _Offset = offset; }

    bool IsKeywordEnabled(std::string_view keyword) const;
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);

private:
    const TextureSlot* FindSlot(ShaderProperty property) const;
    TextureSlot& SlotFor(ShaderProperty property);

    ShaderChoice _Shader{Shader::Lit()};
    ShaderValues _Values;
    Ref<Texture> _Texture;
    Vector2 _Tiling = Vector2::One;
    Vector2 _Offset;
    std::vector<TextureSlot> _Textures;
    std::vector<std::string> _Keywords;
};

} // namespace Engine
