#pragma once

#include "engine/core/Event.h"
#include "engine/ui/InputModule.h"

namespace Quorvex::Vircom {

class IVireInputModule {
public:
    virtual ~IVireInputModule() = default;

    Event<> Update; ///< Each frame, just before the UI's events are sent.
};

/// The UI input of an editor scene, which can be told to ignore the mouse.
class VireStandaloneInputModule : public InputModule, public IVireInputModule {
    DECLARE_TYPE(VireStandaloneInputModule, InputModule)

public:
    bool UseMouse = true;

    void UpdateModule() override;
    void Process() override;
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Quorvex::Vircom
