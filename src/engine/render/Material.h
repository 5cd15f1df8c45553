#pragma once

#include <map>

#include "engine/render/Shader.h"

/// A shader with values for its properties, which start at the shader's defaults.
class Material : public Asset, public PropertyBlock {
public:
    /// Without a shader it draws nothing.
    explicit Material(std::shared_ptr<Shader> shader);
    /// Throws for an unknown shader name.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    /// Shared, white and lit.
    static std::shared_ptr<Material> Default();
    std::shared_ptr<Material> Clone() const;

    /// Only recorded: like draws are always instanced.
    bool EnableInstancing = false;
    int GlobalIlluminationFlags = 0;
    std::map<std::string, std::string, std::less<>> Tags;

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    /// Keeps the values that are set.
    void SetShader(std::shared_ptr<Shader> shader);
    /// Whether the shader declares it.
    bool HasProperty(PropertyId id) const;

    /// "_BaseColor" where the shader declares it, else "_Color".
    Color MainColor() const;
    void SetMainColor(Color color);
    /// "_MainTex".
    std::shared_ptr<Texture> MainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> texture);
    /// These live in the vector "<name>_ST".
    Vec2 TextureScale(PropertyId texture) const;
    Vec2 TextureOffset(PropertyId texture) const;
    void SetTextureScale(PropertyId texture, Vec2 scale);
    void SetTextureOffset(PropertyId texture, Vec2 offset);

    /// A keyword is a macro that the shader's source can test.
    void SetKeyword(std::string_view keyword, bool enabled);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    bool IsKeywordEnabled(std::string_view keyword) const;
    /// The keywords as lines of GLSL.
    const std::string& Defines() const { return _defines; }

    int Queue() const;
    /// -1 for the shader's own.
    void SetQueue(int queue) { _queue = queue; }

private:
    std::shared_ptr<Shader> _shader;
    std::string _defines;
    int _queue = -1;
};
