#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/scene/Asset.h"

struct GpuShader;

// These numbers are what a material's "_SrcBlend", "_ZTest" or "_Cull" holds.
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha
};
enum class CompareFunction { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class CullMode { Off, Front, Back };

/// Lower queues draw first. Up to `LastOpaque` they draw before the sky and cast shadows; later ones from far to near.
namespace RenderQueue {
inline constexpr int Background = 1000, Geometry = 2000, AlphaTest = 2450, LastOpaque = 2500, Transparent = 3000,
                     Overlay = 4000;
}

/// A number of a pass: fixed, or read from a property at each draw.
struct PassSetting {
    float Value = 0.f;
    PropertyId Property;
};

struct ShaderPass {
    PassSetting SourceBlend{float(BlendFactor::One)};
    PassSetting TargetBlend{float(BlendFactor::Zero)};
    PassSetting DepthWrite{1.f};
    PassSetting DepthTest{float(CompareFunction::LessEqual)};
    PassSetting Cull{float(CullMode::Back)};
    PassSetting ColorWrite{1.f};
    PassSetting DepthOffset; ///< Negative pulls towards the camera.
    bool WideLines = false;  ///< Lines reach the vertex shader as quads.
    std::string Vertex, Fragment;
};

/// A macro that is defined while a property holds a texture or a number other than zero.
struct ShaderSwitch {
    std::string Macro;
    PropertyId Property;
};

/// A file of assets/shaders, whose README describes the format and lists the engine's own shaders.
class Shader : public Asset {
public:
    /// By the name on the file's "@shader" line; null for an unknown one.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// Throws when the text is malformed. The GLSL is compiled when it is first drawn.
    static std::shared_ptr<Shader> Parse(std::string_view source);
    static std::vector<std::string> Names();

    int Queue = RenderQueue::Geometry;
    PropertyBlock Defaults; ///< The declared properties.
    std::string Common;     ///< GLSL that both stages of every pass share.
    std::vector<ShaderPass> Passes;
    std::vector<ShaderSwitch> Switches;
    bool Lit = false; ///< Whether it has variants for shadows and local lights.

private:
    friend class GpuPrograms;
    mutable std::shared_ptr<GpuShader> _gpu;
};
