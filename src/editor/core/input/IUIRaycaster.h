#pragma once

#include "engine/ui/PointerEvents.h"

namespace Quorvex::Vircom {

/// Tells the editor what the pointer is over in the editor's own UI.
class IUIRaycaster {
public:
    virtual ~IUIRaycaster() = default;

    virtual Camera* eventCamera() const = 0;
    /// Both append the hits at the editor's pointer.
    virtual void Raycast(std::vector<RaycastResult>& results) = 0;
    virtual void Raycast(PointerEventData& event, std::vector<RaycastResult>& results) = 0;
    virtual void AddRaycaster(Raycaster& raycaster) = 0;
    virtual void RemoveRaycaster(Raycaster& raycaster) = 0;
};

} // namespace Quorvex::Vircom
