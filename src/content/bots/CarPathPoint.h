#pragma once

#include "content/selection/InteractableCore.h"
#include "engine/math/Vector.h"
#include "vehicles/settings/Settings.h"

class CarPath;
class MeshRenderer;
class WorldText;

/// One point of a bot's path, which the player selects, drags and gives a speed.
class CarPathPoint : public InteractableCore {
    DECLARE_TYPE(CarPathPoint, InteractableCore)

public:
    static constexpr const char* TemplatePath = "Prefabs/CarPathPoint";

    struct PointInfoPreset {
        int Speed = 0; ///< km/h, as the player sets and reads it.
        Vec3 Position; ///< Where the point was made.

        /// What the driver holds the car to, in the m/s of its speedometer.
        float SpeedLimit() const { return float(Speed) / Zelvan::C::KPHMult; }
    };

    Ref<MeshRenderer> _renderer; ///< The marker.
    Ref<WorldText> _targetSpeedTitle;
    Ref<SceneObject> _interfaceRoot; ///< Shown with the handle.
    PointInfoPreset Info;

    /// A point without a handle is invisible, and cannot be tapped.
    void Set(const PointInfoPreset& info, bool canShowHandle, CarPath& path);
    int Index() const { return _myIndex; }
    void UpdateIndex(int index) { _myIndex = index; }
    /// For whoever has just written `Info.Speed`.
    void UpdateSpeed();
    /// Adds a point after this one.
    void Add();
    void Delete();

    void ShowHandle() override;
    void HideHandle() override;

private:
    void ShowSpeed();

    bool _canShowHandle = false;
    Ref<CarPath> _carPath;
    int _myIndex = 0;
};
