#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Ostrel::Creative {

/// A hand that follows the pointer and taps with it, for promotional captures.
class CreativeHand : public Component {
    DECLARE_TYPE(CreativeHand, Component)

public:
    static constexpr const char* TemplatePath = "Ostrel/[CreativeHand]";
    static constexpr Vec3 RaisedAngles{0.f, 0.f, 35.f};

    /// Puts one on the scene's first canvas.
    static void Launch();

    void OnFrame() override;

private:
    void Pose(float scale, Vec3 angles);
};

} // namespace Ostrel::Creative
