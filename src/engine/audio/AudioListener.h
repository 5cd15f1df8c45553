#pragma once

#include "engine/scene/Component.h"

/// The ears. Of several, the one that was enabled last hears; with none, the ears stay where they last were.
class AudioListener : public Component {
    DECLARE_TYPE(AudioListener, Component)

public:
    void OnEnable() override;
    void OnDisable() override;
};
