/*
 * Chooses between the container of a group and the process-wide one.
 */
#include "editor/core/services/IOC.h"

#include "editor/core/services/IOCGroup.h"

namespace Quorvex::Vircom {

IOCContainer& IOC::DefaultContainer() {
    // Built on the first call, so static initialisers elsewhere can already use it.
    static IOCContainer s_defaultContainer;
    return s_defaultContainer;
}

IOCContainer& IOC::GetContainerFor(const Component* component) {
    IOCGroup* group = component ? component->GetComponentInParent<IOCGroup>() : nullptr;
    return group ? group->Container : DefaultContainer();
}

// Containers that belong to groups keep their entries.
void IOC::ClearAll() { DefaultContainer().Clear(); }

} // namespace Quorvex::Vircom
