#pragma once

#include "engine/render/PropertyBlock.h"

class Material;

/// A material's colour and textures under any pipeline: by the pipeline's property names, else by the standard ones.
/// A material whose shader has neither is left untouched, and reads as plain white.
namespace Quorvex::Vircom::MaterialExt {

inline constexpr float KeepSmoothness = -1.f;

PropertyId MainTexturePropertyID();
PropertyId NormalTextureProperyID();
PropertyId ColorPropertyID();

std::shared_ptr<Texture> MainTexture(const Material& material);
void MainTexture(Material& material, std::shared_ptr<Texture> texture);
Vec2 MainTextureScale(const Material& material);
void MainTextureScale(Material& material, Vec2 scale);
Vec2 MainTextureOffset(const Material& material);
void MainTextureOffset(Material& material, Vec2 offset);
::Color Color(const Material& material);
void Color(Material& material, ::Color color);
std::shared_ptr<Texture> NormalTexture(const Material& material);
void NormalTexture(Material& material, std::shared_ptr<Texture> texture, float smoothness = KeepSmoothness);

} // namespace Quorvex::Vircom::MaterialExt
