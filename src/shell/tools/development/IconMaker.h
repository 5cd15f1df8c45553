#pragma once

#include "engine/scene/Component.h"

class Camera;
class RenderTexture;

/// On the S key, writes what its camera sees as a PNG file named after its target.
class IconMaker : public Component {
    DECLARE_TYPE(IconMaker, Component)

public:
    Ref<Camera> _camera;
    std::shared_ptr<RenderTexture> _renderTexture;
    Ref<SceneObject> _target;
    std::string _folder = "Icons"; ///< A relative one lies in the data folder.

    void OnFrame() override;

private:
    void SaveIcon();
};
