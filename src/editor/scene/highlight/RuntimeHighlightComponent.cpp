/*
 * Looks up what lies under the pointer of the active scene window and publishes its renderers
 * through a registered cache. `OnFrame` updates both trackers, then either casts a ray or reads a
 * picture of ids drawn beforehand; both ways end in `ShowPicked`, which passes its result to
 * `Show`. Events about objects, selection and windows set `m_updateRenderers`, and the look-up
 * itself waits for a frame in which the camera rests and no tool holds the pointer.
 */
#include "editor/scene/highlight/RuntimeHighlightComponent.h"

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/objects/IRuntimeObjects.h"
#include "editor/core/selection/RuntimeSelectionUtil.h"
#include "editor/core/services/IOC.h"
#include "editor/core/tools/RuntimeTools.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/handles/move/PositionHandle.h"
#include "editor/handles/rect/RectTool.h"
#include "editor/handles/rotate/RotationHandle.h"
#include "editor/handles/scale/ScaleHandle.h"
#include "editor/rendering/RenderersCache.h"
#include "editor/scene/boxselection/BoxSelection.h"
#include "editor/scene/selection/IRuntimeSelectionComponent.h"
#include "editor/scene/selection/PointerHits.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

DEFINE_TYPE(RuntimeHighlightComponent) { FIELDS(m_useColliders); }

void RuntimeHighlightComponent::OnCreate() { IOC::RegisterFallback<IRuntimeHighlightComponent>(this); }

void RuntimeHighlightComponent::OnStart() {
    m_cache = &Object().AddComponent<RenderersCache>();
    IOC::Register<IRenderersCache>(CacheName, m_cache.Get());
    m_editor = IOC::Resolve<IVire>();

    // Several events in one frame cost one look-up, since they set the same flag.
    const auto invalidate = [this] { m_updateRenderers = true; };
    if (IRuntimeObjects* registry = m_editor->Object()) {
        registry->Enabled.Subscribe(this, invalidate);
        registry->Disabled.Subscribe(this, invalidate);
        registry->ComponentAdded.Subscribe(this, invalidate);
    }
    m_editor->Selection().SelectionChanged.Subscribe(this, invalidate);
    m_editor->ActiveWindowChanged.Subscribe(this, &RuntimeHighlightComponent::OnActiveWindowChanged);
    // The event tells only of later changes, so the window that is already active is taken here.
    OnActiveWindowChanged();
}

void RuntimeHighlightComponent::OnDestroy() {
    IOC::UnregisterFallback<IRuntimeHighlightComponent>(this);
    IOC::Unregister<IRenderersCache>(CacheName, m_cache.Get());
}

void RuntimeHighlightComponent::OnActiveWindowChanged() {
    RuntimeWindow* window = m_editor->ActiveWindow();
    // Any other kind of window counts as none, and `OnFrame` then does nothing.
    if (window && window->WindowType() != RuntimeWindowType::Scene) window = nullptr;
    m_cameraTracker.SetActiveWindow(window);
    m_selectionComponent = window ? window->IOCContainer().Resolve<IRuntimeSelectionComponent>() : nullptr;
    m_updateRenderers = true;
}

std::vector<Ref<Renderer>> RuntimeHighlightComponent::Rendererers() const {
    return m_cache ? m_cache->Renderers() : RendererRefs();
}

void RuntimeHighlightComponent::Highlight(const SceneObject& object) {
    Show(object.GetComponentsInChildren<Renderer>());
}

void RuntimeHighlightComponent::Show(const std::vector<Renderer*>& renderers) {
    // There is no cache until `OnStart`; a highlight asked for earlier is dropped.
    if (!m_cache) return;
    m_cache->Clear();
    m_cache->Add(renderers, true, true);
    // Raised after the cache is filled, so that listeners read the new set.
    HighlightChanged.Raise();
}

void RuntimeHighlightComponent::OnFrame() {
    if (!m_editor || !m_selectionComponent || !m_cameraTracker.ActiveWindow()) return;
    // Read before `Track`, so that the first frame at rest still sees that the camera was moving
    // and asks for a fresh look-up.
    const bool cameraWasMoving = m_cameraTracker.IsMoving();
    m_cameraTracker.Track(*m_editor);
    m_pointerMovementTracker.Track(*m_editor);
    m_updateRenderers |= cameraWasMoving;
    if (m_useColliders) TryUpdateHighlightUsingColliders();
    else if (m_selectionComponent->BoxSelection()) TryUpdateHighlight();
}

void RuntimeHighlightComponent::TryUpdateHighlightUsingColliders() {
    m_updateRenderers |= m_pointerMovementTracker.IsMoving();
    if (!m_cameraTracker.IsMoving() && !IsPointerTakenByTool()) {
        // Reached only when the pointer is free, so a request made during a camera move or a drag
        // stays set until then.
        if (!std::exchange(m_updateRenderers, false)) return;
        const RuntimeWindow& window = *m_cameraTracker.ActiveWindow();
        const auto hit = window.Camera() ? RaycastDrawn(window.Pointer().Ray(),
                                                        m_editor->CameraLayerSettings().RaycastMask(), *window.Camera())
                                         : std::nullopt;
        if (hit && hit->Object->GetComponent<ExposeToEditor>()) {
            Renderer* renderer = hit->Object->GetComponent<Renderer>();
            return ShowPicked(renderer ? RendererRefs{renderer} : RendererRefs());
        }
    }
    // Forgets the last find, or the same renderer under the pointer after a drag would count as
    // already shown and stay unlit.
    m_pickedRenderers.reset();
    if (!m_cache->IsEmpty()) ClearHighlight();
}

void RuntimeHighlightComponent::TryUpdateHighlight() {
    // Stays set while the camera moves or a tool holds the pointer, because the look-up that uses
    // it up comes after that return.
    m_allowPickRenderers |= m_pointerMovementTracker.IsMoving();
    if (!m_cameraTracker.IsMoving() && std::exchange(m_updateRenderers, false)) RenderIdPicture();
    if (m_cameraTracker.IsMoving() || IsPointerTakenByTool()) {
        m_pickedRenderers.reset();
        return ClearHighlight();
    }
    if (!m_idPicture || !std::exchange(m_allowPickRenderers, false)) return;
    // Gets the same list that the picture was drawn from; objects added since then wait for the
    // next picture.
    const auto picked = m_selectionComponent->BoxSelection()->EndPick(
        *m_idPicture, Renderers(m_allRenderers.begin(), m_allRenderers.end()));
    ShowPicked({picked.begin(), picked.end()});
}

void RuntimeHighlightComponent::RenderIdPicture() {
    m_allRenderers.clear();
    for (const ExposeToEditor* root : m_editor->Object()->Get(true)) {
        if (!root->ActiveSelf()) continue;
        for (Renderer* renderer : root->GetComponentsInChildren<Renderer>()) m_allRenderers.push_back(renderer);
    }
    m_idPicture =
        m_selectionComponent->BoxSelection()->BeginPick(Renderers(m_allRenderers.begin(), m_allRenderers.end()));
    m_pickedRenderers.reset();
}

void RuntimeHighlightComponent::ShowPicked(const RendererRefs& picked) {
    // An empty optional differs from an empty list, so after a reset even an empty find goes
    // through to `Show`. The comparison is of what was picked, not of what is shown: in root mode,
    // going from one part of an object to another builds the same set again.
    if (m_pickedRenderers == picked) return;
    m_pickedRenderers = picked;
    if (m_editor->Tools().SelectionMode() != SelectionMode::Root) return Show({picked.begin(), picked.end()});

    std::vector<Renderer*> whole;
    for (const Ref<Entity>& root : RuntimeSelectionUtil::GetRoots({picked.begin(), picked.end()}))
        for (Renderer* renderer : root.As<SceneObject>()->GetComponentsInChildren<Renderer>())
            whole.push_back(renderer);
    Show(whole);
}

BaseHandle* RuntimeHighlightComponent::GetCurrentHandle() const {
    switch (m_editor->Tools().Current()) {
    case RuntimeTool::Move: return m_selectionComponent->PositionHandle();
    case RuntimeTool::Rotate: return m_selectionComponent->RotationHandle();
    case RuntimeTool::Scale: return m_selectionComponent->ScaleHandle();
    case RuntimeTool::Rect: return m_selectionComponent->RectTool();
    case RuntimeTool::Custom: return m_selectionComponent->CustomHandle();
    default: return nullptr;
    }
}

// A handle holds the pointer while it has a selected axis, the box selection only while it is the
// active tool.
bool RuntimeHighlightComponent::IsPointerTakenByTool() const {
    const BaseHandle* handle = GetCurrentHandle();
    const BoxSelection* box = m_selectionComponent->BoxSelection();
    return (handle && handle->SelectedAxis() != RuntimeHandleAxis::None) ||
           (box && m_editor->Tools().ActiveTool() == box);
}

} // namespace Quorvex::Gripworks
