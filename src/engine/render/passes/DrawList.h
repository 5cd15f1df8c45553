#pragma once

#include "engine/render/gl/GpuDevice.h"

/// One material slot of one renderer, in one frame.
struct DrawItem {
    const Mesh* Geometry;
    int SubMesh;
    const Material* Surface;
    const PropertyBlock* Overrides; ///< Null when empty.
    Mat4 Matrix;
    int Queue = 0;
    int SortingOrder = 0;
    float Distance = 0.f; ///< From the camera.
    LightingFeatures Lighting;
};

/// Sorts items, and draws runs of like ones in one call.
class DrawList {
public:
    void Clear() { _items.clear(); }
    bool IsEmpty() const { return _items.empty(); }
    void Add(const DrawItem& item) { _items.push_back(item); }

    /// By queue, then near things first, so that what they hide is never shaded.
    void DrawOpaque(GpuDevice& device);
    /// By sorting order and queue, then far things first.
    void DrawTransparent(GpuDevice& device);

private:
    using Run = std::span<const DrawItem* const>;

    void ResetOrder();
    std::vector<Run> SplitIntoRuns() const;
    void Draw(GpuDevice& device, Run run);

    std::vector<DrawItem> _items;
    std::vector<const DrawItem*> _order;
    std::vector<Mat4> _matrices;
};
