#pragma once

#include "engine/scene/Component.h"

class ParticleEmitter;

namespace Quorvex::Utils {

/// Destroys its object when the object's particle effect is over.
class PsAutoDestroy : public Component {
    DECLARE_TYPE(PsAutoDestroy, Component)

public:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<ParticleEmitter> ps;
};

} // namespace Quorvex::Utils
