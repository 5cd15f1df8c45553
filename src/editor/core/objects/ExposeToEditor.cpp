/*
 * Turns the engine's life-cycle callbacks into static events for the editor, and keeps the state
 * that editing needs: the soft-delete mark, unwrapped Euler angles and the source of the bounds.
 * OnCreate caches the components that the bounds are read from, so it has to run before Bounds
 * gives a useful answer. The parent, child and sibling queries share EditableOn, which decides
 * what counts as present. A change of parent is reported by two callbacks that hand the old parent
 * over in m_oldParent.
 */
#include "editor/core/objects/ExposeToEditor.h"

#include "editor/core/geometry/TransformExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(ExposeToEditor) {
    FIELDS(Selected, Unselected, m_boundsObject, BoundsType, CustomBounds, Colliders, m_markAsDestroyed);
    FIELDS(CanTransform, CanInspect, CanDuplicate, CanDelete, CanRename, CanCreateTemplate);
    FIELDS(ShowSelectionGizmo, CanSelect, CanSnap, AddColliders);
    PROPERTIES(ActiveSelf, LocalPosition, LocalEuler, LocalScale);
}

void ExposeToEditor::OnCreate() {
    // The bounds kind and the three components are taken once. Changing BoundsType or the bounds
    // object later does not refresh them.
    m_effectiveBoundsType = BoundsType;
    m_filter = BoundsObject().GetComponent<::MeshFilter>();
    m_skinned = BoundsObject().GetComponent<::SkinnedMeshRenderer>();
    if (!m_filter && !m_skinned) m_spriteRenderer = BoundsObject().GetComponent<::SpriteRenderer>();
    // A hidden object neither announces itself nor warns about its parent.
    if (IsHidden()) return;
    if (HasEditableParentOrNone()) _Awaked.Raise(this);
    else Log::Warning("{}: parent scene object is not exposed to the editor", Object().Name);
}

bool ExposeToEditor::HasEditableParentOrNone() const {
    const Transform* parent = GetTransform().Parent();
    return !parent || parent->GetComponent<ExposeToEditor>() || parent->Object().Tag == HierarchyRootTag;
}

// Keeps hidden objects silent. The events for the parent, the destroyed mark and components are
// raised directly and do not pass this filter.
void ExposeToEditor::Announce(const Event<ExposeToEditor*>& event) {
    if (!IsHidden()) event.Raise(this);
}

void ExposeToEditor::OnEnable() {
    // Drops changes made before enabling, so that the first OnFrame does not report them as a
    // move.
    GetTransform().HasChanged = false;
    Announce(_Enabled);
}

void ExposeToEditor::OnFrame() {
    // Without listeners the flag stays set, so one that subscribes later still hears of the
    // change.
    if (!GetTransform().HasChanged || !_TransformChanged.HasListeners()) return;
    GetTransform().HasChanged = false;
    Announce(_TransformChanged);
}

void ExposeToEditor::OnDestroy() {
    // Set before the events and even while paused, so that EditableOn no longer hands this object
    // out.
    m_isDestroyed = true;
    // What is torn down while the application pauses or quits was not deleted by the user.
    if (m_isPaused) return;
    Announce(_Destroying);
    Announce(_Destroyed);
}

void ExposeToEditor::OnBeforeParentChanged() {
    // Has to be read before the move, because GetParent follows the transform's current parent.
    // Soft-deleted parents count here and in OnParentChanged, so that both sides are compared
    // alike.
    if (_EnableParentChangedEvent) m_oldParent = GetParent(true);
}

void ExposeToEditor::OnParentChanged() {
    if (!_EnableParentChangedEvent) return;
    // The exchange clears the stored parent for the next move. Going from one unexposed parent to
    // another compares null with null and raises nothing.
    ExposeToEditor* oldParent = std::exchange(m_oldParent, nullptr);
    if (ExposeToEditor* newParent = GetParent(true); newParent != oldParent)
        _ParentChanged.Raise(this, oldParent, newParent);
}

std::string ExposeToEditor::Name() const { return IsAlive() ? Object().Name : std::string(); }

void ExposeToEditor::SetName(const std::string& name, bool ignoreHideFlags) {
    if (name == Name()) return;
    if (!name.empty()) Object().Name = name;
    // The name of a hidden object is written all the same; only the events are held back, unless
    // ignoreHideFlags is set.
    if (!ignoreHideFlags && IsHidden()) return;
    _NameChanged.Raise(this);
    PropertyChanged.Raise(this, "Name");
}

void ExposeToEditor::SetActiveSelf(bool active) {
    if (active == ActiveSelf()) return;
    Object().SetActive(active);
    // ActiveInHierarchy depends on ActiveSelf, so it is reported too, even if an inactive parent
    // keeps its value the same.
    for (const char* property : {"ActiveSelf", "ActiveInHierarchy", "Object"}) PropertyChanged.Raise(this, property);
}

Vec3 ExposeToEditor::LocalPosition() const { return GetTransform().LocalPosition(); }
void ExposeToEditor::SetLocalPosition(Vec3 position) { GetTransform().SetLocalPosition(position); }
Vec3 ExposeToEditor::LocalScale() const { return GetTransform().LocalScale(); }
void ExposeToEditor::SetLocalScale(Vec3 scale) { GetTransform().SetLocalScale(scale); }

Vec3 ExposeToEditor::GetLocalEulerAngles(bool syncWithTransform) {
    constexpr float sameRotationDot = 0.999999f;
    // A quaternion and its negative are the same rotation, hence the absolute value. Stored angles
    // of 370 against a transform at 10 give a dot product of about -1, which counts as equal, so
    // 370 is kept.
    const bool isStale =
        std::abs(Dot(GetTransform().LocalRotation(), Quat::Euler(m_localEulerAngles))) <= sameRotationDot;
    if (isStale && syncWithTransform) m_localEulerAngles = GetTransform().LocalEulerAngles();
    return m_localEulerAngles;
}

void ExposeToEditor::SetLocalEulerAngles(Vec3 degrees, bool updateLocalRotation) {
    const Vec3 previous = std::exchange(m_localEulerAngles, degrees);
    if (updateLocalRotation && !Nearly(previous, degrees)) GetTransform().SetLocalEulerAngles(degrees);
}

::Bounds ExposeToEditor::Bounds() const { return BoundsOfKind(m_effectiveBoundsType).value_or(::Bounds{}); }

std::optional<::Bounds> ExposeToEditor::BoundsOfKind(Vircom::BoundsType kind) const {
    using Kind = Vircom::BoundsType;
    switch (kind) {
    case Kind::Any:
        // The first candidate with an answer wins. A filter without a mesh lets the search go on,
        // but a sprite renderer without a sprite answers with empty bounds, so RectTransform and
        // CustomBounds are not reached.
        for (Kind candidate : {Kind::Mesh, Kind::SkinnedMesh, Kind::Sprite, Kind::RectTransform})
            if (const auto bounds = BoundsOfKind(candidate)) return bounds;
        return CustomBounds;
    case Kind::Mesh:
        if (m_filter && m_filter->SharedMesh) return m_filter->SharedMesh->Bounds();
        break;
    case Kind::SkinnedMesh:
        if (m_skinned && m_skinned->SharedMesh) return m_skinned->SharedMesh->Bounds();
        break;
    case Kind::Sprite:
        if (m_spriteRenderer) return m_spriteRenderer->Sprite ? m_spriteRenderer->Sprite->Bounds() : ::Bounds{};
        break;
    case Kind::RectTransform:
        if (const auto* rect = BoundsObject().GetComponent<RectTransform>())
            return TransformExtensions::CalculateRelativeRectTransformBounds(*rect);
        break;
    case Kind::Custom: return CustomBounds;
    case Kind::None: break;
    }
    // Tells Any to try its next candidate, while Bounds turns it into default bounds.
    return std::nullopt;
}

::Bounds ExposeToEditor::CalculateBounds(float minBoundsSize) {
    const std::vector<Renderer*> renderers = GetComponentsInChildren<Renderer>();
    // With nothing to measure, a flat square at the object's position stands in, 0.1 by 0.1 by
    // default.
    if (renderers.empty()) return ::Bounds::FromSize(GetTransform().Position(), {minBoundsSize, minBoundsSize, 0.f});
    const Vec3 scale = LocalScale();
    // The renderers are measured while the scale is one, and the old scale must be put back
    // afterwards. Only this object's own scale is taken out; those of its parents and children
    // still count.
    SetLocalScale(Vec3::One);
    ::Bounds bounds = renderers.front()->Bounds();
    for (const Renderer* renderer : renderers) bounds.Encapsulate(renderer->Bounds());
    SetLocalScale(scale);
    return bounds;
}

void ExposeToEditor::SetMarkAsDestroyed(bool destroyed) {
    // Setting the same mark again raises no events.
    if (std::exchange(m_markAsDestroyed, destroyed) == destroyed) return;
    SetHideFlags(*this, destroyed);
    // Listeners here already see the new mark and flags, but the object is not yet switched on or
    // off. _MarkAsDestroyedChanged comes after that.
    _MarkAsDestroyedChanging.Raise(this);
    Object().SetActive(!destroyed);
    _MarkAsDestroyedChanged.Raise(this);
}

// Descendants get only the save flags. The mark itself stays on the object that was deleted, which
// is how a restore can tell the two apart.
void ExposeToEditor::SetHideFlags(ExposeToEditor& object, bool destroyed) {
    ::HideFlags& objectFlags = object.Object().HideFlags;
    if (destroyed) {
        objectFlags |= ::HideFlags::DontSave;
        object.HideFlags |= ::HideFlags::DontSave;
    } else if (objectFlags != ::HideFlags::HideAndDontSave) {
        // Skipped for an object whose flags are exactly HideAndDontSave, so a restore does not
        // make it savable.
        objectFlags &= ~::HideFlags::DontSave;
        object.HideFlags &= ~::HideFlags::DontSave;
    }
    // A child that was deleted on its own stays so.
    for (ExposeToEditor* child : object.GetChildren(false)) SetHideFlags(*child, destroyed);
}

ExposeToEditor* ExposeToEditor::EditableOn(const Transform* transform, bool includeMarkedAsDestroyed) {
    auto* found = transform ? transform->GetComponent<ExposeToEditor>() : nullptr;
    // Gives null for a missing transform or component, for one whose OnDestroy has run, and for a
    // soft-deleted one unless the caller asks for those.
    return found && !found->m_isDestroyed && (includeMarkedAsDestroyed || !found->m_markAsDestroyed) ? found : nullptr;
}

ExposeToEditor* ExposeToEditor::GetParent(bool includeMarkedAsDestroyed) const {
    return EditableOn(GetTransform().Parent(), includeMarkedAsDestroyed);
}

// Looks at direct children only: exposed objects below an unexposed child are not found.
std::vector<ExposeToEditor*> ExposeToEditor::GetChildren(bool includeMarkedAsDestroyed) const {
    std::vector<ExposeToEditor*> children;
    for (const Transform* child : GetTransform().Children())
        if (ExposeToEditor* editable = EditableOn(child, includeMarkedAsDestroyed)) children.push_back(editable);
    return children;
}

ExposeToEditor* ExposeToEditor::NextSibling(const std::vector<SceneObject*>& rootObjects) const {
    const Transform* parent = GetTransform().Parent();
    // SiblingIndex is used as a position in this list, so rootObjects must be in sibling order.
    // Null roots keep their place to leave the later indices right.
    std::vector<Transform*> siblings;
    if (parent) siblings = parent->Children();
    else
        for (const SceneObject* root : rootObjects) siblings.push_back(root ? &root->GetTransform() : nullptr);

    // At index 1 of 4 this tries 2 and then 3, passing over siblings that are unexposed or
    // soft-deleted.
    for (size_t i = size_t(GetTransform().SiblingIndex()) + 1; i < siblings.size(); ++i)
        if (ExposeToEditor* next = EditableOn(siblings[i], false)) return next;
    return nullptr;
}

bool ExposeToEditor::IsDescendantOf(const Transform* ancestor) const {
    // The test starts at the parent, so an object is not its own descendant.
    const Transform* parent = GetTransform().Parent();
    return !ancestor || (parent && parent->IsChildOf(*ancestor));
}

bool ExposeToEditor::IsDescendantOf(const SceneObject* ancestor) const {
    return !ancestor || IsDescendantOf(&ancestor->GetTransform());
}

Component& ExposeToEditor::AddComponent(const TypeInfo& type) {
    Component& component = Object().AddComponent(type);
    _ComponentAdded.Raise(this, &component);
    return component;
}

void ExposeToEditor::DestroyComponent(Component* component) {
    // Null and dead components are ignored, so a repeated call raises no second event.
    if (!component || !component->IsAlive()) return;
    DestroyImmediate(component);
    _ComponentDestroyed.Raise(this, component);
}

} // namespace Quorvex::Vircom
