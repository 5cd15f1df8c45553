/*
 * Combines a shader with property values, keywords and a place in the draw queue. Setting a shader
 * fills in its defaults only where the block has no entry, so values survive a change of shader.
 * The main colour and the texture tiling are ordinary entries of the inherited block, reached
 * under derived names. Keywords are stored as define lines, and that text is also the record of
 * which are on.
 */
#include "engine/render/Material.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/Resources.h"

namespace {

PropertyId MainColorOf(const Material& material) {
    return material.HasProperty("_BaseColor") ? "_BaseColor" : "_Color";
}

PropertyId TilingOf(PropertyId texture) { return texture.Name() + "_ST"; }

// Scale lies in x and y, offset in z and w. Without an entry the texture is neither scaled nor
// moved.
Vec4 Tiling(const Material& material, PropertyId texture) {
    const PropertyBlock::Entry* entry = material.Find(TilingOf(texture));
    return entry ? entry->Value : Vec4{1.f, 1.f, 0.f, 0.f};
}

// The line break ends the name, so a search for FOG does not match the line of FOG_LINEAR.
std::string DefineLine(std::string_view keyword) { return fmt::format("#define {}\n", keyword); }

} // namespace

Material::Material(std::shared_ptr<Shader> shader) { SetShader(std::move(shader)); }

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    std::shared_ptr<Shader> shader = Shader::Find(shaderName);
    if (!shader) throw std::invalid_argument(fmt::format("there is no shader named '{}'", shaderName));
    return std::make_shared<Material>(std::move(shader));
}

std::shared_ptr<Material> Material::Default() {
    return Resources::Shared("Engine/Materials/Default", [] { return Create("Standard"); });
}

// Copies the values, but the clone points to the same shader and textures.
std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(*this); }

void Material::SetShader(std::shared_ptr<Shader> shader) {
    _shader = std::move(shader);
    if (!_shader) return;
    if (Name.empty()) Name = _shader->Name;
    for (const Entry& declared : _shader->Defaults.Entries())
        if (!Find(declared.Id)) SetVector(declared.Id, declared.Value);
}

bool Material::HasProperty(PropertyId id) const { return _shader && _shader->Defaults.Find(id); }

Color Material::MainColor() const { return GetColor(MainColorOf(*this)); }

void Material::SetMainColor(Color color) { SetColor(MainColorOf(*this), color); }

std::shared_ptr<Texture> Material::MainTexture() const { return GetTexture("_MainTex"); }

void Material::SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

Vec2 Material::TextureScale(PropertyId texture) const {
    const Vec4 tiling = Tiling(*this, texture);
    return {tiling.x, tiling.y};
}

Vec2 Material::TextureOffset(PropertyId texture) const {
    const Vec4 tiling = Tiling(*this, texture);
    return {tiling.z, tiling.w};
}

void Material::SetTextureScale(PropertyId texture, Vec2 scale) {
    // The vector is written whole, so the other half is read first. Scale {2, 2} on an unset
    // texture stores {2, 2, 0, 0}.
    const Vec2 offset = TextureOffset(texture);
    SetVector(TilingOf(texture), {scale.x, scale.y, offset.x, offset.y});
}

void Material::SetTextureOffset(PropertyId texture, Vec2 offset) {
    const Vec2 scale = TextureScale(texture);
    SetVector(TilingOf(texture), {scale.x, scale.y, offset.x, offset.y});
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    // This keeps a keyword from being listed twice, and guarantees that the erase below finds its
    // line.
    if (enabled == IsKeywordEnabled(keyword)) return;
    const std::string line = DefineLine(keyword);
    if (enabled) _defines += line;
    else _defines.erase(_defines.find(line), line.size());
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return _defines.find(DefineLine(keyword)) != std::string::npos;
}

int Material::Queue() const {
    if (_queue >= 0) return _queue;
    return _shader ? _shader->Queue : RenderQueue::Geometry;
}
