/*
 * Runs a drag from a panel cell into the scene. OnStart fills the cell, OnBeginDrag fixes a plane
 * and makes the instance, OnDrag moves it, and OnEndDrag records and selects it. TemplateInstance
 * holds the instance meanwhile; OnEndDrag and CancelDrag both empty it as they read it, so
 * whichever comes second finds nothing to do.
 */
#include "editor/scene/spawning/TemplateSpawnPoint.h"

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/services/IOC.h"
#include "editor/core/undo/UndoScopes.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/rendering/InactiveScope.h"
#include "editor/rendering/previews/IResourcePreviewUtility.h"
#include "editor/scene/selection/IRuntimeSelectionComponent.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

DEFINE_TYPE(TemplateSpawnPoint) { FIELDS(m_template, m_preview, m_templateName, m_templateScale); }

void TemplateSpawnPoint::OnStart() {
    // Stopping here leaves m_editor and m_scene empty, which the drag handlers and OnDestroy test
    // for.
    if (!m_template) return Log::Warning("m_template is not set");
    m_editor = IOC::Resolve<IVire>();
    m_scene = m_editor->GetWindow(RuntimeWindowType::Scene);
    if (auto* previews = IOC::Resolve<IResourcePreviewUtility>()) m_texture = previews->TakeSnapshot(*m_template);
    if (m_preview && m_texture) {
        m_preview->Sprite = std::make_shared<Sprite>(m_texture);
        m_preview->Color = Color::White;
    }
    if (m_templateName) m_templateName->Content = m_template->Name;
    m_editor->BeforePlaymodeStateChange.Subscribe(this, &TemplateSpawnPoint::CancelDrag);
}

void TemplateSpawnPoint::OnDestroy() {
    if (m_editor) m_editor->BeforePlaymodeStateChange.Unsubscribe(this);
    if (m_texture) std::exchange(m_texture, nullptr)->Destroy();
}

void TemplateSpawnPoint::OnBeginDrag(PointerEventData&) {
    if (!m_template || !m_scene || !m_scene->Camera()) return;
    const auto* pivot = m_scene->IOCContainer().Resolve<IScenePivot>();
    // Must be set before GetPointOnDragPlane, which reads it. It stays as it is for the whole
    // drag, even if the camera turns.
    m_dragPlane = GetDragPlane(*m_scene->Camera(), m_scene->Pointer(), pivot ? pivot->SecondaryPivot() : Vec3::Zero);
    Vec3 point;
    Quat rotation;
    // The result is ignored: on a miss the instance starts at the origin until OnDrag finds a
    // point.
    GetPointOnDragPlane(*m_scene->Camera(), m_scene->Pointer(), point, rotation);
    {
        // The copy is made asleep, so that it is exposed and named before SetActive wakes its
        // components.
        const InactiveScope asleep(*m_template);
        TemplateInstance = &InstantiateTemplate(*m_template, point, rotation);
    }
    ExposeToEditor(*TemplateInstance).SetName(m_template->Name);
    TemplateInstance->SetActive(true);
}

void TemplateSpawnPoint::OnDrag(PointerEventData&) {
    if (!TemplateInstance || !m_scene || !m_scene->Camera()) return;
    Vec3 point;
    Quat rotation;
    // A miss leaves the instance at its last pose, and then no surface is looked for either.
    if (!GetPointOnDragPlane(*m_scene->Camera(), m_scene->Pointer(), point, rotation)) return;
    TemplateInstance->GetTransform().SetPose(SurfaceUnderPointer().value_or(point), rotation);
}

void TemplateSpawnPoint::OnEndDrag(PointerEventData&) {
    SceneObject* instance = std::exchange(TemplateInstance, nullptr);
    if (!instance || !m_editor) return;
    // A named object lives to the end of the function, so the creation and the selection both fall
    // within the group.
    const UndoGroup group(m_editor->Undo());
    m_editor->Undo().RegisterCreatedObjects({&ExposeToEditor(*instance)});
    m_editor->Selection().SetActiveObject(instance);
}

// A drag whose end never comes, because the panel was hidden or play began, would leave an instance that no undo step
// knows of, so it goes at once, before play could copy it into the game, and nothing is recorded.
void TemplateSpawnPoint::CancelDrag() {
    if (SceneObject* instance = std::exchange(TemplateInstance, nullptr)) DestroyImmediate(instance);
}

std::optional<Vec3> TemplateSpawnPoint::SurfaceUnderPointer() const {
    // The instance's own colliders are skipped, or it would be placed on itself and creep towards
    // the camera. The first other hit counts, in the order that RaycastAll returns.
    for (const RaycastHit& hit :
         Physics::RaycastAll(m_scene->Pointer().Ray(), Math::Infinity, Layers::DefaultRaycast, Triggers::Ignore))
        if (!hit.Collider->GetTransform().IsChildOf(TemplateInstance->GetTransform())) return hit.Point;
    return std::nullopt;
}

Plane TemplateSpawnPoint::GetDragPlane(const Camera& camera, const Pointer&, Vec3 scenePivot) const {
    constexpr float cosineOfOneDegree = 0.9998477f;
    const Transform& eye = camera.GetTransform();
    // A camera less than one degree from level would see a level plane edge-on, so the plane turns
    // upright to face it. Pitched by 30 degrees, the dot product is about 0.866, below the limit,
    // and the plane is level.
    const bool looksLevel = std::abs(Dot(eye.Up(), Vec3::Up)) > cosineOfOneDegree;
    return {looksLevel ? Cross(eye.Right(), Vec3::Up) : Vec3::Up, scenePivot};
}

bool TemplateSpawnPoint::GetPointOnDragPlane(const Camera&, const Pointer& pointer, Vec3& point, Quat& rotation) const {
    const Ray ray = pointer.Ray();
    const std::optional<float> distance = m_dragPlane.Raycast(ray);
    point = distance ? ray.PointAt(*distance) : Vec3::Zero;
    rotation = Quat::Identity;
    return distance.has_value();
}

SceneObject& TemplateSpawnPoint::InstantiateTemplate(const SceneObject& original, Vec3 point, Quat rotation) const {
    SceneObject& instance = Instantiate(original, point, rotation);
    // The template's scale is multiplied, not replaced, so the default of one keeps it.
    instance.GetTransform().SetLocalScale(Scale(instance.GetTransform().LocalScale(), m_templateScale));
    return instance;
}

Vircom::ExposeToEditor& TemplateSpawnPoint::ExposeToEditor(SceneObject& instance) const {
    return instance.GetOrAddComponent<Vircom::ExposeToEditor>();
}

} // namespace Quorvex::Gripworks
