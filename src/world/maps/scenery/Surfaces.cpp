/*
 * Answers for colour, grip and material from one table, with the enum's value as the row number.
 * Grain is drawn from noise as shades of grey, so that one texture works under the vertices'
 * colour, and the materials are shared by name.
 */
#include "world/maps/scenery/Surfaces.h"

#include "engine/scene/Resources.h"
#include "world/kit/Materials.h"
#include "world/kit/Palette.h"

namespace {

using Zelvan::GroundType;

struct SurfaceRow {
    const char* Name;
    Color Tint;
    GroundType Grip;
    float TileMetres;
    float Patches, Speckle; ///< How much the broad and the fine noise darken.
};

/// In the order of the enum.
constexpr SurfaceRow Rows[] = {
    {"Grass", Palette::Grass, GroundType::Ground, 40.f, 0.13f, 0.09f},
    {"Concrete", Palette::Concrete.Shaded(0.94f), GroundType::Asphalt},
    {"Asphalt", Palette::Asphalt, GroundType::Asphalt, 11.f, 0.07f, 0.11f},
    {"Sand", Palette::Sand, GroundType::Sand, 12.f, 0.13f, 0.12f},
    {"Gravel", Palette::Gravel, GroundType::Gravel, 12.f, 0.06f, 0.32f},
    {"Dirt", Palette::Dirt, GroundType::Dirt, 14.f, 0.22f, 0.13f},
};

constexpr int GrainPixels = 256;

const SurfaceRow& RowOf(Surface surface) { return Rows[int(surface)]; }

std::shared_ptr<Material> BuildGrain(const SurfaceRow& row) {
    using Textures::TilingNoise;
    const auto texture = Textures::Generate(GrainPixels, GrainPixels, [&](Vec2 uv) {
        // The two weights add up to 1, so the mix stays in the range of the noise and the row
        // alone sets how dark it gets.
        const float patches = 0.55f * TilingNoise(uv, 5) + 0.45f * TilingNoise(uv, 19);
        return Color::White.Shaded(1.f - row.Patches * patches - row.Speckle * TilingNoise(uv, GrainPixels * 3 / 4));
    });
    // The texture is laid many times over the ground, so it has to wrap, and the noise has to tile
    // to hide the joints.
    texture->Wrap = WrapMode::Repeat;
    texture->Mipmaps = true;

    auto material = Material::Create("Standard");
    material->SetMainTexture(texture);
    material->SetTextureScale("_MainTex", Vec2::One / row.TileMetres);
    // The noise only darkens, so this brings the average back to the vertices' colour.
    material->SetMainColor(Color::White.Shaded(1.f / (1.f - 0.5f * (row.Patches + row.Speckle))));
    return material;
}

} // namespace

Color Surfaces::ColorOf(Surface surface) { return RowOf(surface).Tint; }

GroundType Surfaces::GripOf(Surface surface) { return RowOf(surface).Grip; }

std::shared_ptr<Material> Surfaces::GrainOf(Surface surface) {
    // Its row leaves the tile size at zero, which building a grain would divide by.
    if (surface == Surface::Concrete) return Materials::Concrete();
    const SurfaceRow& row = RowOf(surface);
    return Resources::Shared(std::string("Materials/Ground/") + row.Name, [&] { return BuildGrain(row); });
}

std::shared_ptr<Material> Surfaces::Marking() {
    return Resources::Shared("Materials/Ground/Marking", [] {
        auto material = Material::Create("Standard");
        // The paint shares a plane with what it lies on, and the offset lets it win the depth test
        // instead of flickering.
        material->SetFloat("_DepthOffset", -1.f);
        return material;
    });
}
