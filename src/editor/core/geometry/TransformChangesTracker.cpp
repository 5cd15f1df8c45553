/*
 * Compares the transform with values stored by Reset, using Nearly for tolerance. HasChanged
 * leaves those values alone, so a change is reported until the next Reset; without a transform it
 * is false.
 */
#include "editor/core/geometry/TransformChangesTracker.h"

namespace Quorvex::Vircom {

void TransformChangesTracker::Reset() {
    if (!m_transform) return;
    m_position = m_transform->Position();
    m_rotation = m_transform->Rotation();
    m_scale = m_transform->LossyScale();
}

bool TransformChangesTracker::HasChanged() const {
    return m_transform && !(Nearly(m_position, m_transform->Position()) &&
                            Nearly(m_rotation, m_transform->Rotation()) && Nearly(m_scale, m_transform->LossyScale()));
}

} // namespace Quorvex::Vircom
