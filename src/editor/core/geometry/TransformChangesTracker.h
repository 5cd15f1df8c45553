#pragma once

#include "engine/scene/Transform.h"

namespace Quorvex::Vircom {

/// Tells whether a transform's world pose or scale has changed since the last `Reset`.
class TransformChangesTracker {
public:
    TransformChangesTracker() = default;
    explicit TransformChangesTracker(Transform* transform) : m_transform(transform) { Reset(); }

    void Reset();
    bool HasChanged() const;

private:
    Ref<Transform> m_transform;
    Vec3 m_position;
    Quat m_rotation;
    Vec3 m_scale;
};

} // namespace Quorvex::Vircom
