#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class Image;
class Texture2D;

namespace Quorvex::Vircom {

/// Shows a picture of a template in an image, taken when it starts.
class TakeSnapshot : public Component {
    DECLARE_TYPE(TakeSnapshot, Component)

public:
    Ref<SceneObject> CameraTemplate; ///< Without one, a plain orthographic camera.
    Ref<SceneObject> TargetTemplate, FallbackTemplate;
    Vec3 Scale{0.9f, 0.9f, 0.9f};
    Ref<Image> TargetImage;

    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Texture2D> m_texture;
};

} // namespace Quorvex::Vircom
