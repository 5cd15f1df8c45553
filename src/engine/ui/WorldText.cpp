/*
 * Builds a text mesh on demand and keeps it until its look changes: the colour, the block or the
 * generation of the font atlas. `Block` brings the layout up to date for both the bounds and the
 * mesh, and discards the recorded look when the layout has changed.
 */
#include "engine/ui/WorldText.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/drawing/QuadBatch.h"
#include "engine/ui/text/Fonts.h"

DEFINE_TYPE(WorldText) { FIELDS(Content, FontSize, Color, Bold, Alignment, AlwaysOnTop); }

namespace {

constexpr float MetresPerSizeUnit = 0.1f;

} // namespace

WorldText::WorldText() { CastShadows = ReceiveShadows = false; }

void WorldText::OnCreate() {
    SetSharedMaterial(QuadBatch::TextMaterial(AlwaysOnTop ? DepthMode::OnTop : DepthMode::Tested));
}

Rect WorldText::Block() const {
    const Vec2 anchor = AlignmentPoint(Alignment);
    if (_layout.Update(Content, {.Size = FontSize * MetresPerSizeUnit, .Bold = Bold, .LineAlign = anchor.x}))
        _built = {};
    // Puts the anchor at the origin: a centred block of 4 by 2 starts at (-2, -1).
    const Vec2 min = -Scale(_layout.Size(), anchor);
    return Rect::FromMinMax(min, min + _layout.Size());
}

Bounds WorldText::LocalBounds() const {
    const Rect block = Block();
    return ::Bounds::FromMinMax(Vec3(block.Min()), Vec3(block.Max()));
}

const Mesh* WorldText::MeshFor(const Camera&) {
    // `Block` has to run before the comparison, because it may clear `_built`.
    const Look look{Color, Block(), Fonts::Get().AtlasGeneration()};
    if (look == _built) return _mesh.get();
    QuadBatch batch;
    batch.Begin(AlwaysOnTop ? DepthMode::OnTop : DepthMode::Tested);
    batch.AddText(_layout, {look.Block.x, look.Block.Max().y}, Color);
    _mesh = batch.Finish();
    _built = look;
    return _mesh.get();
}
