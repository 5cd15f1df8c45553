/*
 * Puts icon quads on objects that carry a listed component, such as a light, a camera or an audio
 * source. Registered icons and the built-in ones are merged into a working table, and a shared
 * meshes cache draws the quads at each object's transform. The manager follows the editor: opening
 * it creates the gizmos and subscribes to object events, closing it takes both away, and so does a
 * playmode change until it is over. Refresh rebuilds everything through Cleanup and Initialize, so
 * a new registration shows only after it.
 */
#include "editor/rendering/gizmos/SpriteGizmoManager.h"

#include <algorithm>

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/objects/IRuntimeObjects.h"
#include "editor/core/root/IVire.h"
#include "editor/core/services/IOC.h"
#include "editor/rendering/GraphicsUtility.h"
#include "editor/rendering/IMeshesCache.h"
#include "editor/rendering/IVireGraphics.h"
#include "editor/rendering/gizmos/SpriteGizmo.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(SpriteGizmoManager) {
    type.Order(-1);
    FIELDS(GizmoScale);
}

void SpriteGizmoManager::OnCreate() {
    m_editor = IOC::Resolve<IVire>();
    if (!m_editor) Log::Error("Vire is null");
    IOC::RegisterFallback<ISpriteGizmoManager>(this);
    AwakeOverride();
}

void SpriteGizmoManager::OnStart() {
    m_graphics = IOC::Resolve<IVireGraphics>();
    m_meshesCache = m_graphics->CreateSharedMeshesCache(CameraEvent::BeforeImageEffects);
    // Replaces the manual mode that CreateSharedMeshesCache sets, so that icons follow moving
    // objects.
    m_meshesCache->SetRefreshMode(CacheRefreshMode::OnTransformChange);
    Refresh();
    StartOverride();
}

void SpriteGizmoManager::OnDestroy() {
    // Has to come first, as it still takes quads out of the cache that is destroyed further down.
    Cleanup();
    // Loops over a copy, because Unregister removes entries from m_registered.
    for (const auto& [type, icon] : OrderedMap(m_registered)) Unregister(*type);
    if (m_graphics) m_graphics->DestroySharedMeshesCache(m_meshesCache);
    OnDestroyOverride();
    IOC::UnregisterFallback<ISpriteGizmoManager>(this);
}

void SpriteGizmoManager::Register(const TypeInfo& type, std::shared_ptr<Material> material) {
    if (!material) throw std::invalid_argument("material");
    // A material without instancing is refused with a warning, and an earlier icon for the type
    // stays.
    if (material->EnableInstancing) m_registered[&type] = {GraphicsUtility::CreateQuad(), std::move(material)};
    else Log::Warning("material enableInstance == false");
}

std::shared_ptr<Material> SpriteGizmoManager::Unregister(const TypeInfo& type) {
    if (!m_registered.Contains(&type)) return nullptr;
    // Copied before the removal, since the quad and material are still needed after the entry is
    // gone. The quad is destroyed, while the material goes back to the caller.
    const Icon icon = m_registered[&type];
    m_registered.Remove(&type);
    icon.Quad->Destroy();
    return icon.Material;
}

void SpriteGizmoManager::Refresh() {
    // Before its start there is nothing to draw with, and the start refreshes anyway.
    if (!m_meshesCache) return;
    Cleanup();
    Initialize();
}

void SpriteGizmoManager::Initialize() {
    // A set m_types doubles as the sign that Initialize has run; Cleanup resets it.
    if (m_types) return Log::Warning("Already initialized");
    m_typeToMeshAndMaterial = m_registered;
    const std::pair<const TypeInfo*, const char*> builtIn[] = {{&Light::StaticType(), LightGizmo},
                                                               {&Camera::StaticType(), CameraGizmo},
                                                               {&AudioSource::StaticType(), AudioSourceGizmo}};
    // A registered icon wins over the built-in one for the same type, and a built-in whose
    // material fails to load is left out.
    for (const auto& [type, path] : builtIn)
        if (const auto material = Resources::Load<Material>(path); material && !m_registered.Contains(type))
            m_typeToMeshAndMaterial[type] = {GraphicsUtility::CreateQuad(), material};

    Types types;
    for (const auto& [type, icon] : m_typeToMeshAndMaterial) types.push_back(type);
    m_types = GetTypes(std::move(types));

    // Called by hand once, since an editor that is already open raises no event for it.
    OnIsOpenedChanged();
    m_editor->IsOpenedChanged.Subscribe(this, &SpriteGizmoManager::OnIsOpenedChanged);
    m_editor->BeforePlaymodeStateChange.Subscribe(this, &SpriteGizmoManager::UnsubscribeAndDestroy);
    m_editor->PlaymodeStateChanged.Subscribe(this, &SpriteGizmoManager::SubscribeAndCreate);
}

void SpriteGizmoManager::Cleanup() {
    if (m_editor)
        for (Event<>* event :
             {&m_editor->IsOpenedChanged, &m_editor->BeforePlaymodeStateChange, &m_editor->PlaymodeStateChanged})
            event->Unsubscribe(this);
    // Runs before the table is cleared, because DestroyGizmo walks the table to find the quads to
    // remove.
    UnsubscribeAndDestroy();
    m_types.reset();
    m_typeToMeshAndMaterial.Clear();
}

void SpriteGizmoManager::OnIsOpenedChanged() {
    if (m_editor->IsOpened()) SubscribeAndCreate();
    else UnsubscribeAndDestroy();
}

void SpriteGizmoManager::SubscribeAndCreate() {
    IRuntimeObjects* registry = m_editor->Object();
    if (!registry) return;
    for (ExposeToEditor* object : registry->Get(false))
        if (object->ActiveInHierarchy()) CreateGizmos(object->Object());
    m_meshesCache->Refresh();
    registry->Enabled.Subscribe(this, &SpriteGizmoManager::OnObjectEnabled);
    registry->Disabled.Subscribe(this, &SpriteGizmoManager::OnObjectDisabled);
    registry->ComponentAdded.Subscribe(this, &SpriteGizmoManager::OnComponentAdded);
}

void SpriteGizmoManager::UnsubscribeAndDestroy() {
    if (IRuntimeObjects* registry = m_editor ? m_editor->Object() : nullptr) {
        registry->Enabled.Unsubscribe(this);
        registry->Disabled.Unsubscribe(this);
        registry->ComponentAdded.Unsubscribe(this);
    }
    // Searches the scenes, inactive objects included, rather than a list of its own, so gizmos
    // that came along with duplicated objects go too.
    for (SpriteGizmo* gizmo : Scenes::FindAll<SpriteGizmo>(Inactive::Include)) DestroyGizmo(gizmo->Object());
    if (m_meshesCache) m_meshesCache->Refresh();
}

bool SpriteGizmoManager::CreateGizmos(SceneObject& object) {
    bool created = false;
    for (const TypeInfo* type : m_types.value_or(Types())) {
        Component* component = object.GetComponent(*type);
        if (component) GreateGizmo(object, *component, *type);
        created |= component != nullptr;
    }
    return created;
}

void SpriteGizmoManager::GreateGizmo(SceneObject& object, Component& component, const TypeInfo& type) {
    const Icon* icon = m_typeToMeshAndMaterial.Find(&type);
    // The table is a copy of the registrations, so it can still hold a type whose quad Unregister
    // has destroyed.
    if (!icon || !::IsAlive(icon->Quad)) return;
    // A duplicated object brings its gizmo along, but not the gizmo's listeners.
    auto& gizmo = object.GetOrAddComponent<SpriteGizmo>();
    // An object with both a light and a camera has one gizmo, which watches whichever was handled
    // first, while both quads go into the cache.
    if (!gizmo.Component) gizmo.Component = &component;
    gizmo.ComponentDestroyed.Unsubscribe(this);
    gizmo.ComponentDestroyed.Subscribe(this, &SpriteGizmoManager::OnComponentDestroyed);
    gizmo.Mesh = icon->Quad;
    // Removed before it is added, so a repeated call for the same object does not enter its
    // transform twice.
    m_meshesCache->Remove(icon->Quad, &object.GetTransform());
    m_meshesCache->Add(icon->Quad, &object.GetTransform());
    m_meshesCache->SetMaterial(icon->Quad, icon->Material);
}

void SpriteGizmoManager::DestroyGizmo(SceneObject& object) {
    DestroyImmediate(object.GetComponent<SpriteGizmo>());
    if (!m_meshesCache) return;
    for (const auto& [type, icon] : m_typeToMeshAndMaterial) m_meshesCache->Remove(icon.Quad, &object.GetTransform());
}

void SpriteGizmoManager::OnObjectEnabled(ExposeToEditor* object) {
    if (CreateGizmos(object->Object())) m_meshesCache->Refresh();
}

void SpriteGizmoManager::OnObjectDisabled(ExposeToEditor* object) {
    if (!object->GetComponent<SpriteGizmo>()) return;
    DestroyGizmo(object->Object());
    if (m_meshesCache) m_meshesCache->Refresh();
}

void SpriteGizmoManager::OnComponentAdded(ExposeToEditor* object, Component* component) {
    // Compares the exact type, so a component of a class derived from a listed one is passed over.
    if (!component || !m_types || std::ranges::count(*m_types, &component->DynamicType()) == 0) return;
    GreateGizmo(object->Object(), *component, component->DynamicType());
    m_meshesCache->Refresh();
}

void SpriteGizmoManager::OnComponentDestroyed(SpriteGizmo* gizmo) {
    // Fetched first, because DestroyGizmo destroys the gizmo at once.
    SceneObject& object = gizmo->Object();
    DestroyGizmo(object);
    // Another listed component may remain: if the light goes and a camera is left, the object gets
    // its camera icon back.
    CreateGizmos(object);
    m_meshesCache->Refresh();
}

} // namespace Quorvex::Vircom
