#pragma once

#include "engine/scene/Component.h"

class Camera;

namespace Quorvex::Gripworks {

/// Turns its object's -z side to each camera just before that camera draws.
class BillboardFacingCamera : public Component {
    DECLARE_TYPE(BillboardFacingCamera, Component)

public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Face(const Camera& camera);
};

} // namespace Quorvex::Gripworks
