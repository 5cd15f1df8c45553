/*
 * Shows a lamp as lit or dark and keeps that in line with its breakable glass. A hard lamp swaps
 * materials, while a soft one wears its lit material all the time and fades the emission in a
 * routine. LightIsOn holds the wanted state and outlives breaking: DoDeath darkens the lamp
 * without clearing it, and RestoreObject shows it again. TryInitSoftSwitch has to run before a
 * soft lamp can fade.
 */
#include "vehicles/lights/LightObject.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "vehicles/settings/InspectorAttributes.h"

namespace Zelvan {

DEFINE_TYPE(LightObject) {
    FIELDS(CarLightType, LightGO, OnLightMaterial, IsSoftSwitch, OnSwitchSpeed, OffSwitchSpeed, Intensity,
           EnableOnStart);
    for (const char* fadeSetting : {"OnSwitchSpeed", "OffSwitchSpeed", "Intensity"})
        type.Attribute(fadeSetting, ShowInInspectorIf("IsSoftSwitch"));
}

void LightObject::InitDamageObject() {
    GlassDO::InitDamageObject();
    LightsAnimator = GetComponent<Animator>();
    EmissionColorPropertyID = "_EmissionColor";
    AnimatorLightIsOnID = Animator::StringToHash("LightIsOn");
    MaterialBlock = {};
}

void LightObject::OnStart() {
    // Set to the opposite first, since Switch returns early when the state is unchanged and the
    // starting look would not be applied.
    LightIsOn = !EnableOnStart;
    Switch(EnableOnStart, true);
}

void LightObject::Switch(bool value, bool forceSwitch) {
    // A broken lamp can be switched off but not on. Switching it off changes only LightIsOn, so
    // that it comes back dark when restored.
    value = value && !IsDead();
    if (value == LightIsOn) return;
    LightIsOn = value;
    if (IsDead()) return;

    if (Renderer && !IsSoftSwitch) HardSwitch();
    if (Renderer && IsSoftSwitch) {
        // A fade under way is stopped first, or two routines would write the emission in turn.
        SoftSwitchRoutine.Stop();
        if (MaterialForSoftSwitch && Object().ActiveInHierarchy())
            SoftSwitchRoutine = StartRoutine(SoftSwitch(value, forceSwitch));
    }
    if (LightsAnimator) LightsAnimator->SetBool(AnimatorLightIsOnID, value);
}

void LightObject::HardSwitch() {
    ShowMaterial(LightIsOn ? OnLightMaterial : DefaultGlassMaterial);
    ShowSource(LightIsOn);
}

Routine LightObject::SoftSwitch(bool value, bool forceSwitch) {
    const Color start = value ? Color::Black.WithAlpha(Intensity) : Color::White;
    const Color target = value ? Color::White * Intensity : Color::Black;
    const float speed = value ? OnSwitchSpeed : OffSwitchSpeed;
    // The light source goes out as the fade-out begins, but comes on only when a fade-in has
    // ended.
    if (!value) ShowSource(false);
    // The speed is in fades per second: 10 takes 0.1 s and 2 takes 0.5 s. Forcing, or a speed of
    // 0, skips the loop and goes straight to the target.
    for (float timer = 0.f; !forceSwitch && speed > 0.f && timer < 1.f; timer += speed * Time::Delta()) {
        SetEmission(Lerp(start, target, timer));
        co_await NextFrame{};
    }
    if (value) ShowSource(true);
    // The loop ends without drawing the full value, so the target is set exactly here.
    SetEmission(target);
    SoftSwitchRoutine = {};
}

void LightObject::TryInitSoftSwitch() {
    if (!IsSoftSwitch) return;
    // The lighting's start may come before this lamp's own initialisation, and the renderer is
    // needed below.
    if (!IsInited) InitDamageObject();
    if (!Renderer) return;
    // Until this is set, Switch starts no fade.
    MaterialForSoftSwitch = OnLightMaterial;
    ShowMaterial(OnLightMaterial);
}

void LightObject::DoDeath() {
    GlassDO::DoDeath();
    if (LightsAnimator) LightsAnimator->SetBool("IsBroken", true);
    // A fade that went on would light the broken lamp at its end.
    SoftSwitchRoutine.Stop();
    if (IsSoftSwitch) SetEmission(Color::Black);
    ShowSource(false);
}

void LightObject::RestoreObject() {
    GlassDO::RestoreObject();
    // A lens that was only hidden may still be lit from before it broke.
    if (!IsSoftSwitch && !LightIsOn) ShowMaterial(DefaultGlassMaterial);
    if (LightsAnimator) LightsAnimator->SetBool("IsBroken", false);
    // Comes back at full brightness, without a fade. A lamp switched off while broken keeps the
    // black emission from DoDeath.
    if (IsSoftSwitch && LightIsOn) SetEmission(Color::White * Intensity);
    ShowSource(LightIsOn);
}

void LightObject::ShowSource(bool shown) {
    if (LightGO) LightGO->Object().SetActive(shown);
}

void LightObject::SetEmission(Color color) {
    // The colour goes into this lamp's own block, not into the material, which other lamps may
    // share.
    MaterialBlock.SetColor(EmissionColorPropertyID, color);
    if (Renderer) Renderer->SetPropertyBlock(MaterialBlock);
}

} // namespace Zelvan
