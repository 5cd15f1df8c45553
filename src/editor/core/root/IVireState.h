#pragma once

#include "engine/core/Event.h"

class Entity;

namespace Quorvex::Vircom {

/// Whether a scene that makes its editor on demand has one now. Both events pass the editor.
class IVireState {
public:
    virtual ~IVireState() = default;

    Event<Entity*> Created, Destroyed;

    virtual bool IsCreated() const = 0;
};

} // namespace Quorvex::Vircom
