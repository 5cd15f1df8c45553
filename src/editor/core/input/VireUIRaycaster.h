/*
 * Declares the component that answers the editor's UI raycasts from a list of raycasters.
 */
#pragma once

#include "editor/core/input/IUIRaycaster.h"
#include "engine/scene/Component.h"

namespace Quorvex::Vircom {

class IVire;

class VireUIRaycaster : public Component, public IUIRaycaster {
    DECLARE_TYPE(VireUIRaycaster, Component)

public:
    std::vector<Ref<Raycaster>> m_raycasters; ///< Without any, the one on its own object.

    // Taken from the first raycaster, so the list must not be empty.
    Camera* eventCamera() const override;
    void Raycast(std::vector<RaycastResult>& results) override;
    void Raycast(PointerEventData& event, std::vector<RaycastResult>& results) override;
    // Duplicates are not filtered: a raycaster added twice is cast twice.
    void AddRaycaster(Raycaster& raycaster) override;
    void RemoveRaycaster(Raycaster& raycaster) override;

    void OnCreate() override;

private:
    Ref<IVire> m_editor;
};

} // namespace Quorvex::Vircom
