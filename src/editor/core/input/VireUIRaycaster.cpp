/*
 * Finds the UI under the pointer by passing one result vector through a list of raycasters. The
 * short Raycast makes its own event and hands it to the long one, which fills in the pointer's
 * position.
 */
#include "editor/core/input/VireUIRaycaster.h"

#include <algorithm>

#include "editor/core/input/IInput.h"
#include "editor/core/root/IVire.h"
#include "editor/core/services/IOC.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Raycaster.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(VireUIRaycaster) { FIELDS(m_raycasters); }

void VireUIRaycaster::OnCreate() {
    m_editor = IOC::Resolve<IVire>();
    // Only the first entry is tested. If it is null, the whole list is replaced by a single
    // raycaster.
    if (!m_raycasters.empty() && m_raycasters.front()) return;
    Raycaster* own = GetComponent<Raycaster>();
    m_raycasters = {own ? own : &Object().AddComponent<GraphicRaycaster>()};
}

Camera* VireUIRaycaster::eventCamera() const { return m_raycasters.at(0)->EventCamera(); }

void VireUIRaycaster::Raycast(std::vector<RaycastResult>& results) {
    PointerEventData event;
    if (m_editor && m_editor->EventSystem()) Raycast(event, results);
}

void VireUIRaycaster::Raycast(PointerEventData& event, std::vector<RaycastResult>& results) {
    // Overwrites the position that the caller's event came with.
    event.Position = m_editor->Input().GetPointerXY(0).XY();
    for (Raycaster* raycaster : m_raycasters)
        if (raycaster) raycaster->Raycast(event, results);
}

void VireUIRaycaster::AddRaycaster(Raycaster& raycaster) { m_raycasters.push_back(&raycaster); }

void VireUIRaycaster::RemoveRaycaster(Raycaster& raycaster) {
    const auto found = std::find(m_raycasters.begin(), m_raycasters.end(), &raycaster);
    // Erases one entry, so a raycaster that was added twice stays in once.
    if (found != m_raycasters.end()) m_raycasters.erase(found);
}

} // namespace Quorvex::Vircom
