#pragma once

#include "engine/scene/Component.h"

class Camera;

namespace Quorvex::Vircom {

/// Turns the camera on its object around a target, and moves it nearer or farther.
class MouseOrbit : public Component {
    DECLARE_TYPE(MouseOrbit, Component)

public:
    Ref<Transform> Target, SecondaryTarget;
    float Distance = 5.f; ///< Metres.
    float DistanceMin = 0.5f, DistanceMax = 5000.f;
    float XSpeed = 5.f, YSpeed = 5.f; ///< Degrees per unit of input.
    bool CanOrbit = false, CanZoom = false;
    bool ChangeOrthographicSizeOnly = false;

    /// By a share of the distance.
    void Zoom(float deltaZ);
    void Orbit(float deltaX, float deltaY, float deltaZ);

    void OnCreate() override;
    void OnStart() override;

private:
    Ref<Camera> m_camera;
};

} // namespace Quorvex::Vircom
