#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/AuthoredEvent.h"
#include "engine/scene/Component.h"

class Collider;
class MeshFilter;
class SkinnedMeshRenderer;
class SpriteRenderer;

namespace Quorvex::Vircom {

enum class BoundsType { Any, Mesh, SkinnedMesh, Custom, None, Sprite, RectTransform };

/// Makes its object editable: it reports the object's life to the editor, says what the tools may do with it, and
/// deletes it softly so that undo can bring it back. Its parent must be editable too, or be the hierarchy root.
class ExposeToEditor : public Component {
    DECLARE_TYPE(ExposeToEditor, Component)

public:
    static inline std::string HierarchyRootTag = "Respawn";
    static inline bool _EnableParentChangedEvent = true;
    static inline Event<ExposeToEditor*> _Awaked, _Started, _Enabled, _Disabled, _Destroying, _Destroyed;
    static inline Event<ExposeToEditor*> _MarkAsDestroyedChanging, _MarkAsDestroyedChanged;
    static inline Event<ExposeToEditor*> _NameChanged, _TransformChanged;
    static inline Event<ExposeToEditor*, ExposeToEditor*, ExposeToEditor*> _ParentChanged; ///< Object, old, new.
    static inline Event<ExposeToEditor*, Component*> _ComponentAdded, _ComponentDestroyed;
    static inline Event<ExposeToEditor*, Component*, bool> _ReloadComponentEditor;

    AuthoredEvent<ExposeToEditor*> Selected, Unselected;
    Event<ExposeToEditor*, std::string_view> PropertyChanged;

    Vircom::BoundsType BoundsType = Vircom::BoundsType::Any;
    ::Bounds CustomBounds;
    bool CanTransform = true, CanInspect = true, CanDuplicate = true, CanDelete = true, CanRename = true;
    bool CanCreateTemplate = true, ShowSelectionGizmo = true, CanSelect = true, CanSnap = true;
    bool AddColliders = true;
    /// The picking colliders that the registry made.
    std::vector<Ref<Collider>> Colliders;

    std::string Name() const;
    void SetName(const std::string& name, bool ignoreHideFlags = false);
    std::string ToString() const { return Name(); }
    bool ActiveSelf() const { return Object().ActiveSelf(); }
    void SetActiveSelf(bool active);
    bool ActiveInHierarchy() const { return Object().ActiveInHierarchy(); }
    bool IsAwaked() const { return IsCreated(); }
    /// Whether its flags keep it out of the editor.
    bool IsHidden() const { return HasAny(HideFlags, ::HideFlags::HideInHierarchy); }

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const;
    void SetLocalScale(Vec3 scale);
    /// Unwrapped: 370 degrees stay 370 for as long as they describe the rotation.
    Vec3 LocalEuler() { return GetLocalEulerAngles(true); }
    void SetLocalEuler(Vec3 degrees) { SetLocalEulerAngles(degrees, true); }
    Vec3 GetLocalEulerAngles(bool syncWithTransform = true);
    void SetLocalEulerAngles(Vec3 degrees, bool updateLocalRotation = true);

    /// The object whose mesh gives the bounds; its own unless one is set.
    SceneObject& BoundsObject() const { return m_boundsObject ? *m_boundsObject : Object(); }
    void SetBoundsObject(SceneObject* object) { m_boundsObject = object; }
    Vircom::BoundsType EffectiveBoundsType() const { return m_effectiveBoundsType; }
    /// In the bounds object's space.
    ::Bounds Bounds() const;
    /// Of its renderers in world space, as at scale 1.
    ::Bounds CalculateBounds(float minBoundsSize = 0.1f);
    ::MeshFilter* MeshFilter() const { return m_filter; }
    ::SkinnedMeshRenderer* SkinnedMeshRenderer() const { return m_skinned; }
    ::SpriteRenderer* SpriteRenderer() const { return m_spriteRenderer; }

    bool MarkAsDestroyed() const { return m_markAsDestroyed; }
    void SetMarkAsDestroyed(bool destroyed);
    static void SetHideFlags(ExposeToEditor& object, bool destroyed);

    ExposeToEditor* GetParent(bool includeMarkedAsDestroyed = false) const;
    std::vector<ExposeToEditor*> GetChildren(bool includeMarkedAsDestroyed = false) const;
    bool HasChildren(bool includeMarkedAsDestroyed = false) const {
        return !GetChildren(includeMarkedAsDestroyed).empty();
    }
    ExposeToEditor* NextSibling(const std::vector<SceneObject*>& rootObjects) const;
    /// True for null.
    bool IsDescendantOf(const Transform* ancestor) const;
    bool IsDescendantOf(const SceneObject* ancestor) const;

    Component& AddComponent(const TypeInfo& type);
    void DestroyComponent(Component* component);
    void ReloadComponentEditor(Component* component, bool force) {
        _ReloadComponentEditor.Raise(this, component, force);
    }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Announce(_Started); }
    void OnFrame() override;
    void OnDisable() override { Announce(_Disabled); }
    void OnDestroy() override;
    void OnBeforeParentChanged() override;
    void OnParentChanged() override;
    void OnApplicationFocus(bool focused) override { m_isPaused = !focused; }
    void OnApplicationPause(bool paused) override { m_isPaused = paused; }
    void OnApplicationQuit() override { m_isPaused = true; }

private:
    void Announce(const Event<ExposeToEditor*>& event);
    bool HasEditableParentOrNone() const;
    std::optional<::Bounds> BoundsOfKind(Vircom::BoundsType kind) const;
    static ExposeToEditor* EditableOn(const Transform* transform, bool includeMarkedAsDestroyed);

    Ref<SceneObject> m_boundsObject;
    Ref<::MeshFilter> m_filter;
    Ref<::SkinnedMeshRenderer> m_skinned;
    Ref<::SpriteRenderer> m_spriteRenderer;
    Vircom::BoundsType m_effectiveBoundsType = Vircom::BoundsType::Any;
    Vec3 m_localEulerAngles;
    Ref<ExposeToEditor> m_oldParent;
    bool m_markAsDestroyed = false;
    bool m_isDestroyed = false;
    bool m_isPaused = false;
};

} // namespace Quorvex::Vircom
