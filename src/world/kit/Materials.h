#pragma once

#include <functional>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

/// Shared materials: the same arguments give the same one. Their colour is "_BaseColor", and multiplies the mesh's
/// vertex colours, so a mesh that a `MeshBuilder` painted takes a white one.
namespace Materials {

std::shared_ptr<Material> Matte(Color color = Color::White);
/// Glossy, with the sky mirrored in it.
std::shared_ptr<Material> Paint(Color color = Color::White);
std::shared_ptr<Material> Metal(Color color = Color::White);
/// Glossy and see-through, by the colour's alpha.
std::shared_ptr<Material> Glass(Color color = Color::Hex(0x29404F, 0.6f));
/// Shines by itself, through "_EmissionColor".
std::shared_ptr<Material> Glowing(Color color, Color emission);
/// Flat colour; see-through when its alpha is below 1.
std::shared_ptr<Material> Unlit(Color color = Color::White);
/// Slanted yellow and black stripes.
std::shared_ptr<Material> Hazard();
/// Grained, with a faint metre grid.
std::shared_ptr<Material> Concrete(Color color = Color::White);

} // namespace Materials

namespace Textures {

/// Asks `colorAt` for the middle of each pixel, in 0..1.
std::shared_ptr<Texture2D> Generate(int width, int height, const std::function<Color(Vec2 uv)>& colorAt);
/// Smooth noise in 0..1 that repeats `cells` times over, and tiles across, the unit square.
float TilingNoise(Vec2 uv, int cells);
/// White, with an alpha that fades from the middle to the rim.
std::shared_ptr<Texture2D> SoftDisc();

} // namespace Textures
