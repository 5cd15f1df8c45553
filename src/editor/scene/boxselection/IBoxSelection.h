#pragma once

#include "editor/scene/picking/FilteringArgs.h"
#include "engine/core/Event.h"
#include "engine/math/Geometry.h"

class Canvas;

namespace Quorvex::Gripworks {

/// What of an object has to lie in the box.
enum class BoxSelectionMethod {
    Vertex,
    PixelPerfectDepthTest,
    LooseFitting,
    BoundsCenter,
    TansformCenter,
    Default = Vertex
};

struct BeginBoxSelectionArgs {
    bool Cancel = false;
};

struct BoxSelectionArgs {
    std::vector<Ref<SceneObject>> SceneObjects;
};

/// The rubber band of a scene window.
class IBoxSelection {
public:
    virtual ~IBoxSelection() = default;

    Event<BeginBoxSelectionArgs&> Begin;
    Event<FilteringArgs&> Filtering;
    /// Without a listener, the result goes straight into the editor's selection.
    Event<const BoxSelectionArgs&> Selection;

    virtual bool IsDragging() const = 0;
    /// Whether the band is large enough to mean a box and not a click.
    virtual bool IsThresholdPassed() const = 0;
    /// The box of the last hit test, in pixels.
    virtual Bounds SelectionBounds() const = 0;
    virtual ::Canvas* Canvas() const = 0;
    /// The method in force. Setting `Default` returns to the configured one.
    virtual BoxSelectionMethod MethodOverride() const = 0;
    virtual void SetMethodOverride(BoxSelectionMethod method) = 0;
};

} // namespace Quorvex::Gripworks
