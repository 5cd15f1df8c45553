/*
 * Turns selection changes into the renderers and custom items that the outline effect draws. A
 * change first removes what belongs to the unselected objects and then adds everything shown in
 * the present selection. Enabling or disabling objects leads to the same two steps a frame later,
 * with the selection's own objects in place of the unselected ones. Until OnStart has found a
 * camera and made the effect, calls that change or query the outline do nothing.
 */
#include "editor/scene/outline/OutlineManager.h"

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/objects/IRuntimeObjects.h"
#include "editor/core/root/IVire.h"
#include "editor/core/services/IOC.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/core/windows/VireComponent.h"
#include "editor/rendering/RenderPipelineInfo.h"
#include "editor/scene/outline/OutlineEffect.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

namespace {

bool IsShown(const SceneObject& object) {
    return object.ActiveInHierarchy() && !HasAny(object.HideFlags, HideFlags::HideInHierarchy);
}

bool WantsOutline(const SceneObject& object) {
    const auto* exposed = object.GetComponent<ExposeToEditor>();
    // An object without the component is outlined; only one that has it can opt out.
    return IsShown(object) && (!exposed || exposed->ShowSelectionGizmo);
}

} // namespace

DEFINE_TYPE(OutlineManager) { FIELDS(Camera); }

void OutlineManager::OnStart() {
    if (RenderPipelineInfo::Type() != RPType::Standard) return Destroy(this);
    if (!Camera) Camera = GetComponent<::Camera>();
    if (!Camera) Camera = ::Camera::Main();
    if (!Camera) return;
    m_outlineEffect = &Camera->Object().AddComponent<OutlineEffect>();

    m_editor = IOC::Resolve<IVire>();
    TryToAddRenderers(m_editor->Selection());
    m_editor->Selection().SelectionChanged.Subscribe(this, &OutlineManager::OnScenewrightSelectionChanged);
    if (IRuntimeObjects* objects = m_editor->Object()) {
        objects->Enabled.Subscribe(this, &OutlineManager::ScheduleResync);
        objects->Disabled.Subscribe(this, &OutlineManager::ScheduleResync);
    }
    if (const auto* owner = GetComponentInParent<VireComponent>()) m_sceneWindow = owner->Window();
    if (m_sceneWindow) m_sceneWindow->IOCContainer().RegisterFallback<IOutlineManager>(this);
}

void OutlineManager::OnDestroy() {
    if (m_sceneWindow) m_sceneWindow->IOCContainer().UnregisterFallback<IOutlineManager>(this);
    Destroy(m_outlineEffect);
}

IRuntimeSelection* OutlineManager::Selection() const {
    if (m_selectionOverride) return m_selectionOverride;
    return m_editor ? &m_editor->Selection() : nullptr;
}

void OutlineManager::SetSelection(IRuntimeSelection* selection) {
    if (m_selectionOverride)
        m_selectionOverride->SelectionChanged.Unsubscribe(this, &OutlineManager::OnSelectionChanged);
    // OnStart already subscribes to the editor's own selection; kept as an override, it would have
    // both handlers run for each change.
    m_selectionOverride = m_editor && selection == &m_editor->Selection() ? nullptr : selection;
    if (m_selectionOverride) m_selectionOverride->SelectionChanged.Subscribe(this, &OutlineManager::OnSelectionChanged);
}

bool OutlineManager::ContainsRenderer(Renderer* renderer) const {
    return m_outlineEffect && m_outlineEffect->ContainsRenderer(renderer);
}

void OutlineManager::AddRenderers(const std::vector<Renderer*>& renderers) {
    if (m_outlineEffect) m_outlineEffect->AddRenderers(renderers);
}

void OutlineManager::RemoveRenderers(const std::vector<Renderer*>& renderers) {
    if (m_outlineEffect) m_outlineEffect->RemoveRenderers(renderers);
}

void OutlineManager::RecreateCommandBuffer() {
    if (m_outlineEffect) m_outlineEffect->RecreateCommandBuffer();
}

void OutlineManager::OnScenewrightSelectionChanged(const Entities& unselected) {
    // Removal takes the children's renderers too. With a parent and its child selected,
    // unselecting the parent takes out the child's renderers, and adding the whole selection again
    // brings them back.
    TryToRemoveRenderers(unselected);
    TryToAddRenderers(m_editor->Selection());
}

void OutlineManager::OnSelectionChanged(const Entities& unselected) {
    TryToRemoveRenderers(unselected);
    TryToAddRenderers(*Selection());
}

void OutlineManager::TryToAddRenderers(const IRuntimeSelection& selection) {
    if (!m_outlineEffect) return;
    std::vector<Renderer*> renderers;
    std::vector<ICustomOutlinePrepass*> items;
    for (const Ref<SceneObject>& object : selection.sceneObjects()) {
        if (!WantsOutline(*object)) continue;
        // The gizmo flag is read from the selected object only, while each renderer's own object
        // has to be shown as well.
        for (Renderer* renderer : object->GetComponentsInChildren<Renderer>())
            if (IsShown(renderer->Object())) renderers.push_back(renderer);
        for (ICustomOutlinePrepass* item : object->GetComponentsInChildren<ICustomOutlinePrepass>())
            if (item->GetRenderer() && IsShown(item->GetRenderer()->Object())) items.push_back(item);
    }
    m_outlineEffect->AddRenderers(renderers);
    m_outlineEffect->AddRenderers(items);
}

void OutlineManager::TryToRemoveRenderers(const Entities& objects) {
    if (!m_outlineEffect) return;
    std::vector<Renderer*> renderers;
    std::vector<ICustomOutlinePrepass*> items;
    for (const Ref<Entity>& entity : objects) {
        // Entities that are no scene objects have no renderers to remove.
        const auto* object = entity.As<SceneObject>();
        if (!object) continue;
        // Inactive children are included and nothing is tested, since an object hidden after it
        // was outlined would otherwise stay in the effect.
        for (Renderer* renderer : object->GetComponentsInChildren<Renderer>(Inactive::Include))
            renderers.push_back(renderer);
        for (auto* item : object->GetComponentsInChildren<ICustomOutlinePrepass>(Inactive::Include))
            items.push_back(item);
    }
    m_outlineEffect->RemoveRenderers(renderers);
    m_outlineEffect->RemoveRenderers(items);
}

void OutlineManager::ScheduleResync() {
    // OnEnable can call this before OnStart has made the effect. A handle already held keeps a
    // second routine from starting, so objects enabled together don't each start one.
    if (m_outlineEffect && !m_coUpdate && Object().ActiveInHierarchy()) m_coUpdate = StartRoutine(Resync());
}

Routine OutlineManager::Resync() {
    co_await NextFrame{};
    // The selection is asked for after the wait, as it may have changed by then. Passing its
    // objects as the unselected ones takes their renderers out and puts back those that are shown
    // now.
    if (Selection()) OnSelectionChanged(Selection()->objects());
}

} // namespace Quorvex::Gripworks
