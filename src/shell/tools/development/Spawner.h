#pragma once

#include "engine/scene/Component.h"

/// Makes a copy of its template near itself at a steady pace.
class Spawner : public Component {
    DECLARE_TYPE(Spawner, Component)

public:
    Ref<SceneObject> Template;
    float timeToSpawn = 4.f;  ///< Seconds.
    float randomRange = 0.5f; ///< Metres.

    void OnFrame() override;

private:
    float _sinceSpawn = 0.f;
};
