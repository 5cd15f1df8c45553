/*
 * Creates materials and the textures drawn for them in code, and shares them through `Resources`.
 * The material functions end in `Shared`, which makes the cache key and the basic material and
 * leaves the rest to a callback; `Lit` is the variant that sets smoothness and metalness.
 * Patterned materials get their pixels from `Textures::Generate` and their scale in metres from
 * `Tile`.
 */
#include "world/kit/Materials.h"

#include "engine/scene/Resources.h"
#include "world/kit/Palette.h"

namespace {

struct Finish {
    float Smoothness = 0.f, Metallic = 0.f;
};

// The key holds the name and the colour, but neither the shader nor what `setUp` does. Whatever
// else varies must go into the name, as `Glowing` does with its emission, or two different
// materials would share one entry.
template <class SetUp>
std::shared_ptr<Material> Shared(const std::string& name, std::string_view shader, Color color, SetUp setUp) {
    return Resources::Shared("Materials/" + name + color.ToHex(), [&] {
        std::shared_ptr<Material> material = Material::Create(shader);
        material->Name = name;
        material->SetMainColor(color);
        setUp(*material);
        return material;
    });
}

std::shared_ptr<Material> Lit(const std::string& name, std::string_view shader, Color color, Finish finish) {
    return Shared(name, shader, color, [&](Material& material) {
        material.SetFloat("_Smoothness", finish.Smoothness);
        material.SetFloat("_Metallic", finish.Metallic);
    });
}

// One repeat of the texture covers `metres` units of the mesh's UVs, so 4 gives a scale of 0.25.
// The wrap and mipmap settings change the texture itself, which may be shared by several
// materials.
void Tile(Material& material, std::shared_ptr<Texture2D> texture, float metres) {
    texture->Wrap = WrapMode::Repeat;
    texture->Mipmaps = true;
    material.SetMainTexture(std::move(texture));
    material.SetTextureScale("_MainTex", Vec2::One / metres);
}

// Mixes the coordinates into a fixed pseudo-random value, the same on each call. Unsigned
// arithmetic wraps on overflow, which the hash relies on. The top 16 bits divided by 65535 give 0
// to 1, both included.
float LatticeValue(int x, int y) {
    uint32_t hash = uint32_t(x) * 0x8DA6B343u + uint32_t(y) * 0xD8163841u + 0x9E3779B9u;
    hash = (hash ^ hash >> 15) * 0x85EBCA6Bu;
    hash = (hash ^ hash >> 13) * 0xC2B2AE35u;
    return float(hash >> 16) / 65535.f;
}

constexpr int ConcreteMetres = 4, ConcretePixels = 256;

Color ConcreteAt(Vec2 uv) {
    // 256 / 4 = 64 pixels make a metre, so columns and rows 0, 64, 128 and 192 are lines one pixel
    // wide. The pixel count must stay a multiple of the metres for the grid to tile.
    const auto onLine = [](float at) { return int(at * ConcretePixels) % (ConcretePixels / ConcreteMetres) == 0; };
    // The weights add up to 1, so the grain stays between 0.93 and 1.
    const float grain = 0.93f + 0.04f * Textures::TilingNoise(uv, 6) + 0.03f * Textures::TilingNoise(uv, 96);
    return Color::White.Shaded(onLine(uv.x) || onLine(uv.y) ? grain * 0.88f : grain);
}

} // namespace

std::shared_ptr<Material> Materials::Matte(Color color) { return Lit("Matte", "Standard", color, {}); }

std::shared_ptr<Material> Materials::Paint(Color color) { return Lit("Paint", "Standard", color, {0.85f, 0.1f}); }

std::shared_ptr<Material> Materials::Metal(Color color) { return Lit("Metal", "Standard", color, {0.6f, 0.8f}); }

std::shared_ptr<Material> Materials::Glass(Color color) {
    return Lit("Glass", "Standard/Transparent", color, {1.f, 0.f});
}

std::shared_ptr<Material> Materials::Glowing(Color color, Color emission) {
    return Shared("Glowing" + emission.ToHex(), "Standard", color,
                  [&](Material& material) { material.SetColor("_EmissionColor", emission); });
}

std::shared_ptr<Material> Materials::Unlit(Color color) {
    return Shared("Unlit", color.a < 1.f ? "Unlit/Transparent" : "Unlit/Color", color, [](Material&) {});
}

std::shared_ptr<Material> Materials::Hazard() {
    return Shared("Hazard", "Standard", Color::White, [](Material& material) {
        constexpr float Sharpness = 40.f, StripePairMetres = 0.8f;
        const auto stripes = [](Vec2 uv) {
            // The wave repeats when u + v grows by 1, so the stripes tile. At a sum of 0 the
            // weight is -9.5, at 0.25 it is 0.5 and at 0.5 it is 10.5, so the colours blend just
            // in a narrow band around the middle.
            const float wave = Math::PingPong(uv.x + uv.y, 0.5f) - 0.25f;
            return Lerp(Palette::HazardBlack, Palette::HazardYellow, 0.5f + wave * Sharpness);
        };
        Tile(material, Textures::Generate(64, 64, stripes), StripePairMetres);
    });
}

std::shared_ptr<Material> Materials::Concrete(Color color) {
    return Shared("Concrete", "Standard", color, [](Material& material) {
        const auto generate = [] { return Textures::Generate(ConcretePixels, ConcretePixels, ConcreteAt); };
        // The texture has a key without a colour, so concrete of every colour uses the same pixels
        // and differs by the material's colour.
        Tile(material, Resources::Shared("Textures/Concrete", generate), ConcreteMetres);
    });
}

std::shared_ptr<Texture2D> Textures::Generate(int width, int height, const std::function<Color(Vec2 uv)>& colorAt) {
    std::vector<Color32> pixels;
    // A negative size counts as zero here, since casting it to `size_t` would ask for a huge
    // amount of memory.
    pixels.reserve(size_t(Math::Max(width, 0)) * size_t(Math::Max(height, 0)));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(colorAt({(float(x) + 0.5f) / float(width), (float(y) + 0.5f) / float(height)}));
    return std::make_shared<Texture2D>(width, height, std::move(pixels));
}

float Textures::TilingNoise(Vec2 uv, int cells) {
    // Ground textures ask for this three times a pixel while a map loads, so it wraps by hand rather than through
    // library calls.
    const auto wrapped = [cells](float along) {
        const float whole = float(int(along));
        // The cast cuts towards zero, so a negative fraction needs one less: -0.25 becomes 0.75,
        // and with 6 cells 4.5.
        return (along - (along < whole ? whole - 1.f : whole)) * float(cells);
    };
    const float atX = wrapped(uv.x), atY = wrapped(uv.y);
    // Rounding can turn a tiny negative input into exactly `cells`, so the index is capped at the
    // last cell.
    const int x = Math::Min(int(atX), cells - 1), y = Math::Min(int(atY), cells - 1);
    // The neighbour of the last cell is cell 0, which makes opposite edges match.
    const int nextX = x + 1 == cells ? 0 : x + 1, nextY = y + 1 == cells ? 0 : y + 1;
    const float alongX = atX - float(x);
    const auto alongRow = [&](int row) {
        return Math::SmoothStep(LatticeValue(x, row), LatticeValue(nextX, row), alongX);
    };
    // Blends along x on two neighbouring rows, then between those rows along y.
    return Math::SmoothStep(alongRow(y), alongRow(nextY), atY - float(y));
}

std::shared_ptr<Texture2D> Textures::SoftDisc() {
    return Resources::Shared("Textures/SoftDisc", [] {
        return Generate(64, 64, [](Vec2 uv) {
            // Doubling the distance puts the end of the fade at the middle of each edge. The
            // corners, at about 1.41, lie beyond it.
            return Color::White.WithAlpha(Math::SmoothStep(1.f, 0.f, 2.f * Distance(uv, {0.5f, 0.5f})));
        });
    });
}
