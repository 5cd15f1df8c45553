#pragma once

#include "engine/scene/Component.h"

/// Marks the camera of the driving view.
class CarCamera : public Component {
    DECLARE_TYPE(CarCamera, Component)

public:
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
};
