#pragma once

#include <array>
#include <optional>

#include "engine/math/Geometry.h"
#include "engine/render/PropertyBlock.h"

class Canvas;
class Material;
class Mesh;
class TextLayout;

enum class DepthMode { OnTop, Tested };

/// Gathers quads into one mesh, with one submesh for each run of quads that share a material and a texture.
class QuadBatch {
public:
    struct Run {
        std::shared_ptr<::Material> Material;
        std::shared_ptr<::Texture> Texture;
        PropertyBlock Properties;
        std::vector<int> Indices;
    };
    /// Bottom left, top left, top right, bottom right.
    using Corners = std::array<Vec2, 4>;

    static std::shared_ptr<Material> TextMaterial(DepthMode depth);

    void Begin(DepthMode depth);
    void AddCanvas(const Canvas& canvas, const Mat4& canvasToMesh);
    const std::shared_ptr<Mesh>& Finish();
    const std::vector<Run>& Runs() const { return _runs; }

    // For a graphic that draws itself. Its colour, material and clipping are already set.
    /// Null for plain colour.
    void UseTexture(std::shared_ptr<Texture> texture);
    void AddQuad(Rect area, Rect uv);
    void AddQuad(const Corners& points, Corners uvs);
    void AddText(const TextLayout& layout, Vec2 topLeft, Color color);

private:
    void UseRun(const std::shared_ptr<Material>& material, std::shared_ptr<Texture> texture);
    /// False when nothing is left.
    bool Clip(std::array<Vec3, 4>& points, Corners& uvs) const;

    std::shared_ptr<Material> _imageMaterial, _textMaterial, _customMaterial;
    Mat4 _graphicToCanvas, _canvasToMesh;
    std::optional<Rect> _clip;
    Color _color = Color::White;
    Color _tint = Color::White;

    std::vector<Vec3> _vertices;
    std::vector<Vec2> _uvs;
    std::vector<Color32> _colors;
    std::vector<Run> _runs;
    std::shared_ptr<Mesh> _mesh;
};
