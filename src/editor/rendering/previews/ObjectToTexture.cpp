/*
 * Takes a picture of an object by moving it to a layer of its own, fitting a camera to it and
 * reading back what was rendered. The shorter `TakeObjectSnapshot` overloads fill in defaults and
 * end in the longest, which works either on a temporary copy or on the object itself under
 * `Borrowed`. Both ways lead to `Photograph`, which alters scale and layer and leaves undoing that
 * to its caller.
 */
#include "editor/rendering/previews/ObjectToTexture.h"

#include <stdexcept>

#include "editor/core/geometry/TransformExtensions.h"
#include "editor/rendering/InactiveScope.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Vircom {

namespace {

bool HasRenderer(const SceneObject& object) { return object.GetComponentInChildren<Renderer>() != nullptr; }

/// The engine's own types lie in no namespace.
bool IsScript(const Component& component) { return component.DynamicType().FullName != component.DynamicType().Name; }

/// Puts an object back as it was: its place in the hierarchy, its pose, its active flag and every layer below it.
class Borrowed {
public:
    // Construct it before the first change: what it finds is what it restores, on any way out of
    // the scope, a throw included.
    explicit Borrowed(SceneObject& object)
        : m_transform(object.GetTransform()), m_parent(m_transform.Parent()),
          m_siblingIndex(m_transform.SiblingIndex()), m_position(m_transform.LocalPosition()),
          m_rotation(m_transform.LocalRotation()), m_scale(m_transform.LocalScale()), m_wasActive(object.ActiveSelf()) {
        // Inactive parts are recorded too, because the layer change is applied to the whole
        // hierarchy.
        for (const Transform* part : object.GetComponentsInChildren<Transform>(Inactive::Include))
            m_layers.emplace_back(&part->Object(), part->Object().Layer());
    }

    ~Borrowed() {
        m_transform.Object().SetActive(m_wasActive);
        // The parent comes back first, because the sibling index counts among its children and the
        // pose and scale are relative to it.
        m_transform.SetParent(m_parent, false);
        m_transform.SetSiblingIndex(m_siblingIndex);
        m_transform.SetLocalPose(m_position, m_rotation);
        m_transform.SetLocalScale(m_scale);
        for (const auto& [part, layer] : m_layers)
            if (part) part->SetLayer(layer);
    }

private:
    Transform& m_transform;
    Ref<Transform> m_parent;
    int m_siblingIndex;
    Vec3 m_position;
    Quat m_rotation;
    Vec3 m_scale;
    bool m_wasActive;
    std::vector<std::pair<Ref<SceneObject>, int>> m_layers;
};

} // namespace

DEFINE_TYPE(ObjectToTexture) {
    FIELDS(Camera, objectImageLayer, DestroyScripts, snapshotTextureWidth, snapshotTextureHeight);
    FIELDS(defaultPosition, defaultRotation, defaultScale);
}

void ObjectToTexture::OnCreate() {
    if (!Camera) Camera = GetComponent<::Camera>();
    // Switched off so that it draws when `Photograph` calls `Render`, not with every frame.
    if (Camera) Camera->SetEnabled(false);
}

ObjectToTexture::Picture ObjectToTexture::TakeObjectSnapshot(SceneObject& object, const SceneObject* fallback) {
    return TakeObjectSnapshot(object, fallback, defaultPosition);
}

ObjectToTexture::Picture ObjectToTexture::TakeObjectSnapshot(SceneObject& object, const SceneObject* fallback,
                                                             Vec3 position) {
    return TakeObjectSnapshot(object, fallback, position, Quat::Euler(defaultRotation), defaultScale);
}

ObjectToTexture::Picture ObjectToTexture::TakeObjectSnapshot(SceneObject& object, const SceneObject* fallback,
                                                             Vec3 position, Quat rotation, Vec3 scale,
                                                             float previewScale, bool instantiate) {
    // Both checks come before anything is copied or moved, so a throw here leaves the object as it
    // was.
    if (!Camera) throw std::logic_error("Object Image Camera must be set");
    if (Layers::Bit(objectImageLayer) == 0)
        throw std::logic_error("Object Image Layer must specify a valid layer between 0 and 31");

    // A template can never be shown itself.
    if (!instantiate && !object.IsTemplate()) {
        const Borrowed borrowed(object);
        object.SetActive(true);
        object.GetTransform().SetParent(nullptr, false);
        object.GetTransform().SetPose(position, rotation);
        return Photograph(object, scale, previewScale);
    }
    SceneObject* copy = &CopyForPicture(object, position, rotation * object.GetTransform().Rotation().Inverse());
    // The fallback is made first, then the rejected copy is destroyed at once. `copy` now points
    // at the fallback, so the clean-up below removes whichever of the two was photographed.
    if (fallback && !HasRenderer(*copy))
        DestroyImmediate(std::exchange(copy, &Instantiate(*fallback, position, rotation)));
    Picture picture = Photograph(*copy, scale, previewScale);
    DestroyImmediate(copy);
    return picture;
}

SceneObject& ObjectToTexture::CopyForPicture(SceneObject& object, Vec3 position, Quat rotation) const {
    const InactiveScope asleep(object);
    SceneObject& copy = Instantiate(object, position, rotation);
    // Scripts are removed before `SetActive(true)` below, so that with `DestroyScripts` set,
    // waking the copy finds none left to start.
    for (Component* component : copy.GetComponentsInChildren<Component>(Inactive::Include))
        if (DestroyScripts && IsScript(*component)) DestroyImmediate(component);
    copy.SetActive(true);
    return copy;
}

ObjectToTexture::Picture ObjectToTexture::Photograph(SceneObject& subject, Vec3 scale, float previewScale) {
    // Activation comes before `HasRenderer`, whose search does not ask for inactive parts.
    subject.SetActive(true);
    if (!HasRenderer(subject)) return nullptr;
    subject.GetTransform().SetLocalScale(scale);
    const Bounds bounds = TransformExtensions::CalculateBounds(subject.GetTransform());
    // The bounds were measured at `scale` alone; `previewScale` follows so that the fit does not
    // cancel it. With 0.5 the subject appears half as large as with 1.
    subject.GetTransform().SetLocalScale(scale * previewScale);
    SetLayerRecursively(subject, objectImageLayer);

    const float radius = std::max({bounds.Extents.x, bounds.Extents.y, bounds.Extents.z});
    // Backs off until a sphere of this radius fits the view cone: radius 1 with a 60 degree field
    // gives 1 / sin(30°) = 2. An orthographic camera is framed by `OrthographicSize` instead.
    const float distance = std::abs(radius / std::sin(Camera->FieldOfView * Math::DegToRad / 2.f));
    Transform& eye = Camera->GetTransform();
    eye.SetPosition(bounds.Center - eye.Forward() * distance);
    Camera->OrthographicSize = radius;

    const auto target = std::make_shared<RenderTexture>(snapshotTextureWidth, snapshotTextureHeight);
    Camera->TargetTexture = target;
    Camera->Render();
    // Detaching the texture does not lose the image: `target` still owns it for the read-back.
    Camera->TargetTexture = nullptr;
    return target->ReadPixels();
}

} // namespace Quorvex::Vircom
