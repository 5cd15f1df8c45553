#pragma once

#include "engine/scene/Component.h"

/// Reports an activation to the social client at the start, and whenever the application regains focus.
class FB_Analytics : public Component {
    DECLARE_TYPE(FB_Analytics, Component)

public:
    void OnStart() override;
    void OnApplicationFocus(bool focused) override;
};
