#pragma once

#include "editor/core/services/IOCContainer.h"
#include "engine/scene/Component.h"

namespace Quorvex::Vircom {

/// Gives the objects on and below it a service container of their own.
class IOCGroup : public Component {
    DECLARE_TYPE(IOCGroup, Component)

public:
    IOCContainer Container;
};

} // namespace Quorvex::Vircom
