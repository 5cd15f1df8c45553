/*
 * Turns collected items into draw calls, one for each run of neighbours that differ only in their
 * matrix. Opaque items are grouped by likeness first and the runs ordered afterwards; transparent
 * ones keep their strict order, so only those that end up adjacent are merged. `_order` points
 * into `_items`, so nothing may be added between sorting and drawing.
 */
#include "engine/render/passes/DrawList.h"

#include <algorithm>
#include <tuple>

namespace {

auto Likeness(const DrawItem& item) {
    return std::tuple(item.Surface, item.Geometry, item.SubMesh, item.Overrides, item.Lighting.Shadows,
                      item.Lighting.LocalLights);
}

bool IsMirrored(const Mat4& matrix) {
    // A scale of (-1, 1, 1) gives -1. Mirroring reverses the winding of triangles, which one call
    // cannot have both ways.
    return Dot(Cross(matrix.Columns[0].XYZ(), matrix.Columns[1].XYZ()), matrix.Columns[2].XYZ()) < 0.f;
}

bool CanShareACall(const DrawItem& a, const DrawItem& b) {
    return Likeness(a) == Likeness(b) && IsMirrored(a.Matrix) == IsMirrored(b.Matrix);
}

} // namespace

void DrawList::DrawOpaque(GpuDevice& device) {
    ResetOrder();
    // Distance as the last key puts the nearest item at the front of its run, and the sort below
    // takes that item to stand for the run.
    std::ranges::sort(_order, {}, [](const DrawItem* item) { return std::pair(Likeness(*item), item->Distance); });
    std::vector<Run> runs = SplitIntoRuns();
    // The item's address settles ties, so that the order never depends on where assets lie in memory.
    std::ranges::sort(runs, {}, [](Run run) { return std::tuple(run[0]->Queue, run[0]->Distance, run[0]); });
    for (Run run : runs) Draw(device, run);
}

void DrawList::DrawTransparent(GpuDevice& device) {
    ResetOrder();
    std::ranges::sort(_order, {}, [](const DrawItem* item) {
        return std::tuple(item->SortingOrder, item->Queue, -item->Distance, item);
    });
    for (Run run : SplitIntoRuns()) Draw(device, run);
}

void DrawList::ResetOrder() {
    _order.clear();
    for (const DrawItem& item : _items) _order.push_back(&item);
}

std::vector<DrawList::Run> DrawList::SplitIntoRuns() const {
    std::vector<Run> runs;
    for (size_t first = 0, end = 0; first < _order.size(); first = end) {
        end = first + 1;
        while (end < _order.size() && CanShareACall(*_order[first], *_order[end])) ++end;
        // A view into `_order`, valid until that changes; sorting the runs moves only the views.
        runs.push_back(Run(_order).subspan(first, end - first));
    }
    return runs;
}

void DrawList::Draw(GpuDevice& device, Run run) {
    _matrices.clear();
    for (const DrawItem* item : run) _matrices.push_back(item->Matrix);
    const DrawItem& first = *run.front();
    device.Draw({first.Geometry, first.SubMesh, first.Surface, _matrices, -1, first.Overrides, first.Lighting});
}
