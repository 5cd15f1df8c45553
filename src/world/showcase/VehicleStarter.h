#pragma once

#include "engine/scene/Component.h"

/// Brings the vehicle on its object to life, in a scene where no map session does.
class VehicleStarter : public Component {
    DECLARE_TYPE(VehicleStarter, Component)

public:
    void OnStart() override;
};
