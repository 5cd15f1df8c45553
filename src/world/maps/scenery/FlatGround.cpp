/*
 * Keeps a list of rectangles that don't overlap, by cutting each newcomer's area out of the older
 * ones, and then turns every rectangle into a child object with a mesh, a box collider and a grip.
 * Paving and digging only edit the list, so they have to come before the build.
 */
#include "world/maps/scenery/FlatGround.h"

#include "shell/config/LayersData.h"
#include "world/kit/ColliderKit.h"
#include "world/kit/ModelKit.h"
#include "world/vehicles/Grounds.h"

namespace {

/// Deep enough to be the walls of a pit.
constexpr float Thickness = 10.f;
/// Neighbours overlap by a hair, or the sky would glint through their seams.
constexpr float SeamOverlap = 0.01f;

} // namespace

void FlatGround::Pave(Rect area, Surface surface) {
    Dig(area);
    _pieces.push_back({area, surface});
}

void FlatGround::Dig(Rect area) {
    std::vector<Piece> kept;
    for (const Piece& piece : _pieces) {
        if (!piece.Area.Overlaps(area)) {
            kept.push_back(piece);
            continue;
        }
        const Vec2 min = piece.Area.Min(), max = piece.Area.Max();
        const Vec2 holeMin = Max(min, area.Min()), holeMax = Min(max, area.Max());
        // The side strips take the piece's full depth and the other two only the hole's width, so
        // the four share no corner. Cutting 4..6 by 4..6 out of a 10 by 10 piece leaves 4x10 twice
        // and 2x4 twice. A strip without size is dropped.
        for (Rect rest :
             {Between(min.x, min.y, holeMin.x, max.y), Between(holeMax.x, min.y, max.x, max.y),
              Between(holeMin.x, min.y, holeMax.x, holeMin.y), Between(holeMin.x, holeMax.y, holeMax.x, max.y)})
            if (rest.Width > 0.f && rest.Height > 0.f) kept.push_back({rest, piece.Kind});
    }
    _pieces = std::move(kept);
}

void FlatGround::Build(SceneObject& root) const {
    for (const auto& [area, surface] : _pieces) {
        const auto mesh = MeshBuilder()
                              .Tint(Surfaces::ColorOf(surface))
                              .Patch(OnGround(area.Center()), Grown(area, SeamOverlap).Size())
                              .Build();
        SceneObject& piece = root.CreateChild("Ground");
        piece.SetLayer(LayersData::Ground);
        ModelKit::Show(piece, mesh, {Surfaces::GrainOf(surface)}).CastShadows = false;

        // The box hangs below height zero, so that its top is the ground. It keeps the exact area,
        // without the overlap of the drawn patch.
        ColliderKit::AddBox(piece, OnGround(area.Center(), -Thickness * 0.5f), {area.Width, Thickness, area.Height});
        MarkGround(piece, Surfaces::GripOf(surface));
    }
}
