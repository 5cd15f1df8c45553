#pragma once

#include "engine/render/PropertyBlock.h"
#include "vehicles/damage/GlassDO.h"
#include "vehicles/lights/CarLightType.h"

class Animator;
class Light;

namespace Zelvan {

/// A lamp: breakable glass that lights up, at once or with a fade, and may cast light.
class LightObject : public GlassDO {
    DECLARE_TYPE(LightObject, GlassDO)

public:
    Zelvan::CarLightType CarLightType = Zelvan::CarLightType::Main;
    Ref<Light> LightGO; ///< Optional; its object is switched.
    std::shared_ptr<Material> OnLightMaterial;
    bool IsSoftSwitch = false;  ///< Fades the emission instead of swapping materials.
    float OnSwitchSpeed = 10.f; ///< Fades per second.
    float OffSwitchSpeed = 2.f;
    float Intensity = 2.f;
    bool EnableOnStart = false;

    bool LightIsOn = false;

    void Switch() { Switch(!LightIsOn, true); }
    /// Forcing leaves out the fade.
    void Switch(bool value, bool forceSwitch = false);
    void HardSwitch();
    Routine SoftSwitch(bool value, bool forceSwitch);
    void TryInitSoftSwitch();

    void OnStart() override;
    void InitDamageObject() override;
    void DoDeath() override;
    void RestoreObject() override;

private:
    void ShowSource(bool shown);
    void SetEmission(Color color);

    PropertyBlock MaterialBlock;
    std::shared_ptr<Material> MaterialForSoftSwitch;
    Ref<Animator> LightsAnimator;
    PropertyId EmissionColorPropertyID;
    int AnimatorLightIsOnID = 0;
    RoutineHandle SoftSwitchRoutine;
};

} // namespace Zelvan
