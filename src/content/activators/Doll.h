#pragma once

#include "content/activators/IObjectActivator.h"
#include "content/properties/CustomizableBuilding.h"
#include "engine/math/Quat.h"

namespace Code::Logic {
class Ragdoll;
}

/// A crash-test doll. Once armed, it stands until anything but the ground touches it, and then falls as a ragdoll.
class Doll : public CustomizableBuilding, public IObjectActivator {
    DECLARE_TYPE(Doll, CustomizableBuilding)

public:
    Ref<Code::Logic::Ragdoll> _ragdoll;
    Ref<Collider> _collider; ///< Of the standing doll.
    Ref<::Transform> _ragdollBody;
    Ref<::Transform> _ragdollBodyParent;

    bool HasFallen() const { return _ragdollEnabled; }

    void Initialize();
    void EnableRagdoll();
    void DisableRagdoll();

    void Activate() override;
    void ActivateLooped() override;
    void Deactivate() override;
    void ResetToDefault() override;
    void Remove() override;

    void OnStart() override { Initialize(); }
    void OnFrame() override;
    void OnContactStart(const Collision& collision) override;
    void OnDestroy() override;

private:
    void SetFree(bool free);

    bool _ragdollEnabled = false;
    bool _active = false;
    Vec3 _startPosition, _hipsOffset;
    Quat _startRotation;
};
