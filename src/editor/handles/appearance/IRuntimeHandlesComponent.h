#pragma once

#include <memory>

#include "editor/handles/appearance/HaftelColors.h"

namespace Quorvex::Gripworks {

/// The settings that all handles share.
class IRuntimeHandlesComponent {
public:
    virtual ~IRuntimeHandlesComponent() = default;

    virtual const std::shared_ptr<HaftelColors>& Colors() const = 0;
    /// Arrows and cubes keep their old colours until `ApplySettings`.
    virtual void SetColors(std::shared_ptr<HaftelColors> colors) = 0;
    /// A factor on the screen size of every handle.
    virtual float HandleScale() const = 0;
    virtual void SetHandleScale(float scale) = 0;
    /// Reads as the written factor times `HandleScale`.
    virtual float SelectionMargin() const = 0;
    virtual void SetSelectionMargin(float margin) = 0;
    virtual float SelectionMarginPixels() const = 0;
    virtual void SetSelectionMarginPixels(float pixels) = 0;
    virtual bool InvertZAxis() const = 0;
    virtual void SetInvertZAxis(bool invert) = 0;
    /// A move handle without its three plane quads.
    virtual bool PositionHandleArrowOnly() const = 0;
    virtual void SetPositionHandleArrowOnly(bool arrowOnly) = 0;
    virtual float SceneGizmoScale() const = 0;
    virtual void SetSceneGizmoScale(float scale) = 0;
    /// Builds all meshes and materials anew.
    virtual void ApplySettings() = 0;
};

} // namespace Quorvex::Gripworks
