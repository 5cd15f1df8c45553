/*
 * Asks the object's emitter every frame whether it is live, and without an emitter leaves the
 * object alone.
 */
#include "editor/demo/PsAutoDestroy.h"

#include "engine/core/TypeBuilder.h"
#include "engine/particles/ParticleEmitter.h"

namespace Quorvex::Utils {

DEFINE_TYPE(PsAutoDestroy) {}

void PsAutoDestroy::OnStart() { ps = GetComponent<ParticleEmitter>(); }

void PsAutoDestroy::OnFrame() {
    if (ps && !ps->IsLive()) Destroy(&Object());
}

} // namespace Quorvex::Utils
