/*
 * Photographs a template once at start and shows the result in an image. A temporary object
 * carries the camera and the ObjectToTexture and is destroyed after the shot, while the texture
 * stays with the component until OnDestroy.
 */
#include "editor/rendering/previews/TakeSnapshot.h"

#include "editor/rendering/previews/ObjectToTexture.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(TakeSnapshot) { FIELDS(CameraTemplate, TargetTemplate, FallbackTemplate, Scale, TargetImage); }

void TakeSnapshot::OnStart() {
    if (!TargetTemplate) return;
    SceneObject& studio = CameraTemplate ? Instantiate(*CameraTemplate) : SceneObject::Create("Snapshot camera");
    // A camera that came with the template keeps its own settings; only a newly added one is made
    // orthographic.
    if (!studio.GetComponent<Camera>()) {
        auto& camera = studio.AddComponent<Camera>();
        camera.Orthographic = true;
        camera.OrthographicSize = 1.f;
    }
    auto& photographer = studio.GetOrAddComponent<ObjectToTexture>();
    photographer.defaultScale = Scale;
    m_texture = photographer.TakeObjectSnapshot(*TargetTemplate, FallbackTemplate);
    // Without a texture the image keeps the sprite it had.
    if (m_texture && TargetImage) TargetImage->Sprite = std::make_shared<Sprite>(m_texture);
    Destroy(&studio);
}

void TakeSnapshot::OnDestroy() {
    if (m_texture) m_texture->Destroy();
}

} // namespace Quorvex::Vircom
