/*
 * Turns the visible graphics of canvases into one mesh. Begin empties the lists, AddCanvas sets
 * tint, transform, clip and material for a graphic and lets it draw itself, and Finish fills the
 * mesh. While drawing, a graphic picks a run through UseTexture or AddText, and its quads go to
 * the last run, so a run must exist before AddQuad is called. Run order is drawing order.
 */
#include "engine/ui/drawing/QuadBatch.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/drawing/CanvasWalk.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/TextLayout.h"

namespace {

// In an 8-bit channel this is 255 / 512, just under half a step.
constexpr float InvisibleAlpha = 1.f / 512.f;

// The depth mode is part of the name because `_ZTest` is set on the material itself, so the two
// modes cannot share one.
std::shared_ptr<Material> SharedMaterial(const std::string& shader, DepthMode depth) {
    const bool tested = depth == DepthMode::Tested;
    return Resources::Shared("Materials/" + shader + (tested ? "/Tested" : "/OnTop"), [&] {
        auto material = Material::Create(shader);
        material->SetInt("_ZTest", int(tested ? CompareFunction::LessEqual : CompareFunction::Always));
        return material;
    });
}

QuadBatch::Corners CornersOf(Rect rect) {
    return {rect.Min(), Vec2{rect.x, rect.Max().y}, rect.Max(), Vec2{rect.Max().x, rect.y}};
}

} // namespace

std::shared_ptr<Material> QuadBatch::TextMaterial(DepthMode depth) {
    auto material = SharedMaterial("UI/Text", depth);
    material->SetFloat("_Spread", Fonts::Spread);
    material->SetMainTexture(Fonts::Get().Atlas());
    return material;
}

void QuadBatch::Begin(DepthMode depth) {
    _imageMaterial = SharedMaterial("UI/Default", depth);
    _textMaterial = TextMaterial(depth);
    _vertices.clear();
    _uvs.clear();
    _colors.clear();
    _runs.clear();
}

void QuadBatch::AddCanvas(const Canvas& canvas, const Mat4& canvasToMesh) {
    _canvasToMesh = canvasToMesh;
    const CanvasWalk walk(canvas);
    walk.Visit([&](Graphic& graphic, const CanvasState& state) {
        // The tint is kept apart from `_color` because AddText multiplies its own colours by it. A
        // tint alpha of 0.5 under a group alpha of 0.5 gives 0.25.
        _tint = graphic.Tint.WithAlpha(graphic.Tint.a * state.Alpha);
        _color = graphic.Color * _tint;
        if (_color.a < InvisibleAlpha) return;
        _graphicToCanvas = walk.WorldToCanvas() * graphic.GetTransform().LocalToWorld();
        _clip = state.Clip;
        _customMaterial = graphic.CustomMaterial;
        graphic.Draw(*this);
    });
}

const std::shared_ptr<Mesh>& QuadBatch::Finish() {
    if (!_mesh) _mesh = std::make_shared<Mesh>();
    // Runs without quads go first, so that a submesh's number is also its run's index in Runs().
    // The indices are then moved out, which leaves Runs() good for materials, textures and
    // properties only.
    std::erase_if(_runs, [](const Run& run) { return run.Indices.empty(); });
    _mesh->Clear();
    _mesh->SetVertices(_vertices);
    _mesh->SetUvs(_uvs);
    _mesh->SetColors(_colors);
    int subMesh = 0;
    for (Run& run : _runs) _mesh->SetTriangles(std::move(run.Indices), subMesh++);
    return _mesh;
}

void QuadBatch::UseTexture(std::shared_ptr<Texture> texture) {
    UseRun(_customMaterial ? _customMaterial : _imageMaterial,
           IsAlive(texture) ? std::move(texture) : Texture2D::White());
}

// Only the last run can be continued, since joining an earlier one would change what covers what.
// An unused last run is dropped first: after A with quads, then B without, a return to A continues
// the first run.
void QuadBatch::UseRun(const std::shared_ptr<Material>& material, std::shared_ptr<Texture> texture) {
    if (!_runs.empty() && _runs.back().Indices.empty()) _runs.pop_back();
    if (!_runs.empty() && _runs.back().Material == material && _runs.back().Texture == texture) return;
    Run& run = _runs.emplace_back(Run{material, std::move(texture)});
    run.Properties.SetTexture("_MainTex", run.Texture);
}

void QuadBatch::AddQuad(Rect area, Rect uv) {
    if (area.Width > 0.f && area.Height > 0.f) AddQuad(CornersOf(area), CornersOf(uv));
}

void QuadBatch::AddQuad(const Corners& points, Corners uvs) {
    std::array<Vec3, 4> placed;
    // Clipping happens between the two transforms because `_clip` is in the root canvas's space.
    for (size_t i = 0; i < placed.size(); ++i) placed[i] = _graphicToCanvas.MultiplyPoint(Vec3(points[i]));
    if (_clip && !Clip(placed, uvs)) return;

    // The indices must be added before the vertices, while the vertex count is still the number of
    // the first corner. With 8 vertices present they are 8, 9, 10, 8, 10, 11.
    for (int corner : {0, 1, 2, 0, 2, 3}) _runs.back().Indices.push_back(int(_vertices.size()) + corner);
    for (Vec3 point : placed) _vertices.push_back(_canvasToMesh.MultiplyPoint(point));
    _uvs.insert(_uvs.end(), uvs.begin(), uvs.end());
    _colors.insert(_colors.end(), placed.size(), _color);
}

bool QuadBatch::Clip(std::array<Vec3, 4>& points, Corners& uvs) const {
    const Vec2 from = points[0].XY(), to = points[2].XY();
    const Vec2 min = Min(Min(from, to), Min(points[1].XY(), points[3].XY()));
    const Vec2 max = Max(Max(from, to), Max(points[1].XY(), points[3].XY()));
    if (!_clip->Overlaps(Rect::FromMinMax(min, max))) return false;

    // A turned quad is not cut; it only goes once it is wholly outside.
    const bool upright = Math::Approximately(from.x, points[1].x) && Math::Approximately(from.y, points[3].y);
    if (!upright) return true;
    // Copied because the loop overwrites the corners it measures from. If x runs from 0 to 100 and
    // u from 0 to 0.8, a clip edge at 25 moves the left corners to a share of 0.25, so their u
    // becomes 0.2.
    const Vec2 uvFrom = uvs[0], uvTo = uvs[2];
    for (size_t i = 0; i < points.size(); ++i) {
        for (int axis = 0; axis < 2; ++axis) {
            points[i][axis] = Math::Clamp(points[i][axis], _clip->Min()[axis], _clip->Max()[axis]);
            const float share = Math::InverseLerp(from[axis], to[axis], points[i][axis]);
            uvs[i][axis] = Math::Lerp(uvFrom[axis], uvTo[axis], share);
        }
    }
    return true;
}

void QuadBatch::AddText(const TextLayout& layout, Vec2 topLeft, Color color) {
    Fonts& fonts = Fonts::Get();
    UseRun(_textMaterial, fonts.Atlas());
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        const Fonts::GlyphImage image = fonts.Image(glyph.Code, glyph.Bold);
        const Vec2 pen = topLeft + glyph.Pen;
        // A colour tag replaces the text's colour but still fades with its alpha.
        _color = (glyph.Color ? glyph.Color->WithAlpha(glyph.Color->a * color.a) : color) * _tint;
        AddQuad(Rect::FromMinMax(pen + image.Box.Min() * glyph.Size, pen + image.Box.Max() * glyph.Size), image.Uv);
    }
}
