#pragma once

#include "engine/scene/SceneObject.h"

namespace Quorvex::Vircom {

/// Keeps an object inactive for a while, so that components can be added or copied and set up before they are created.
class InactiveScope {
public:
    explicit InactiveScope(SceneObject& object) : m_object(&object), m_wasActive(object.ActiveSelf()) {
        object.SetActive(false);
    }
    InactiveScope(const InactiveScope&) = delete;
    InactiveScope& operator=(const InactiveScope&) = delete;
    ~InactiveScope() {
        if (m_object) m_object->SetActive(m_wasActive);
    }

private:
    Ref<SceneObject> m_object;
    bool m_wasActive;
};

} // namespace Quorvex::Vircom
