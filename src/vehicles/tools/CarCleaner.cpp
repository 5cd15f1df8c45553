/*
 * Once asked through Clean, strips this object and its children, inactive ones included, in one
 * pass through a fixed list of component kinds. Emitters, car sounds and car effects go with their
 * whole scene objects; the other kinds go as bare components, so the objects that held them stay.
 */
#include "vehicles/tools/CarCleaner.h"

#include "engine/core/TypeBuilder.h"
#include "engine/particles/ParticleEmitter.h"
#include "vehicles/damage/DashboardInsideCar.h"
#include "vehicles/damage/DetachableObject.h"
#include "vehicles/effects/CarVFX.h"
#include "vehicles/lights/LightObject.h"
#include "vehicles/sound/CarSFX.h"
#include "vehicles/wheels/Wheel.h"

namespace Zelvan {

DEFINE_TYPE(CarCleaner) { FIELDS(Clean); }

template <class Kind> void CarCleaner::RemoveComponents(bool withGO) {
    for (Kind* component : GetComponentsInChildren<Kind>(Inactive::Include)) {
        // Destroying an object takes its children and their components along, so a later entry of
        // this list may already be gone.
        if (!component->IsAlive()) continue;
        if (withGO) DestroyImmediate(&component->Object());
        else DestroyImmediate(component);
    }
}

void CarCleaner::OnFrame() {
    if (!std::exchange(Clean, false)) return;
    RemoveComponents<GlassDO>(false);
    RemoveComponents<ParticleEmitter>(true);
    RemoveComponents<LightObject>(false);
    RemoveComponents<Wheel>(false);
    RemoveComponents<WheelCollider>(false);
    RemoveComponents<DetachableObject>(false);
    RemoveComponents<MoveableDO>(false);
    RemoveComponents<DashboardInsideCar>(false);
    RemoveComponents<CarSFX>(true);
    RemoveComponents<CarVFX>(true);
    RemoveComponents<DamageableObject>(false);
}

} // namespace Zelvan
