/*
 * Reads and writes a material's main texture, colour and normal map without the caller knowing the
 * shader's property names. Main texture and colour calls first settle on one declared property
 * through `FirstDeclared`, then get or set that one alone. When none is declared, setters do
 * nothing and getters return a default. The normal map has a single name and is looked up
 * directly.
 */
#include "editor/rendering/materials/MaterialExt.h"

#include "editor/rendering/RenderPipelineInfo.h"
#include "engine/render/Material.h"

namespace Quorvex::Vircom::MaterialExt {
namespace {

// The order decides: a shader declaring both names is served through the pipeline's one, and the
// standard property is then neither read nor written.
std::optional<PropertyId> FirstDeclared(const Material& material, PropertyId ofPipeline, PropertyId standard) {
    for (PropertyId id : {ofPipeline, standard})
        if (material.HasProperty(id)) return id;
    return std::nullopt;
}

std::optional<PropertyId> MainTextureOf(const Material& material) {
    return FirstDeclared(material, RenderPipelineInfo::MainTexturePropertyID(), MainTexturePropertyID());
}

std::optional<PropertyId> ColorOf(const Material& material) {
    return FirstDeclared(material, RenderPipelineInfo::ColorPropertyID(), ColorPropertyID());
}

} // namespace

PropertyId MainTexturePropertyID() { return "_MainTex"; }
PropertyId NormalTextureProperyID() { return "_BumpMap"; }
PropertyId ColorPropertyID() { return "_Color"; }

std::shared_ptr<Texture> MainTexture(const Material& material) {
    const auto id = MainTextureOf(material);
    return id ? material.GetTexture(*id) : nullptr;
}

void MainTexture(Material& material, std::shared_ptr<Texture> texture) {
    if (const auto id = MainTextureOf(material)) material.SetTexture(*id, std::move(texture));
}

Vec2 MainTextureScale(const Material& material) {
    const auto id = MainTextureOf(material);
    // One is the scale of an untransformed texture, so the result can be multiplied in without a
    // check.
    return id ? material.TextureScale(*id) : Vec2::One;
}

void MainTextureScale(Material& material, Vec2 scale) {
    if (const auto id = MainTextureOf(material)) material.SetTextureScale(*id, scale);
}

Vec2 MainTextureOffset(const Material& material) {
    const auto id = MainTextureOf(material);
    return id ? material.TextureOffset(*id) : Vec2::Zero;
}

void MainTextureOffset(Material& material, Vec2 offset) {
    if (const auto id = MainTextureOf(material)) material.SetTextureOffset(*id, offset);
}

::Color Color(const Material& material) {
    const auto id = ColorOf(material);
    return id ? material.GetColor(*id) : ::Color::White;
}

void Color(Material& material, ::Color color) {
    if (const auto id = ColorOf(material)) material.SetColor(*id, color);
}

std::shared_ptr<Texture> NormalTexture(const Material& material) {
    return material.HasProperty(NormalTextureProperyID()) ? material.GetTexture(NormalTextureProperyID()) : nullptr;
}

void NormalTexture(Material& material, std::shared_ptr<Texture> texture, float smoothness) {
    if (!material.HasProperty(NormalTextureProperyID())) return;
    // Standard-style shaders sample the normal map only in the variant this keyword selects, so
    // setting the texture alone would not show.
    material.EnableKeyword("_NORMALMAP");
    material.SetTexture(NormalTextureProperyID(), std::move(texture));
    // The default of -1 is a marker, not a smoothness: another value, such as 0, is written,
    // provided the shader has the property.
    if (smoothness != KeepSmoothness && material.HasProperty("_Smoothness"))
        material.SetFloat("_Smoothness", smoothness);
}

} // namespace Quorvex::Vircom::MaterialExt
