/*
 * Adds and removes components so that both can be undone. A removed component is really destroyed,
 * and a placeholder takes over its references in the history; bringing it back creates a new
 * component and swaps that in for the placeholder. Bury and Revive do these two halves, and the
 * slot in a record's OldState tells which of the two stands there now. AddComponent and
 * DestroyComponent create the record first and then run its Redo to make the change.
 */
#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/reflection/Markers.h"
#include "editor/core/reflection/Reflection.h"
#include "editor/core/undo/MemberValues.h"
#include "editor/core/undo/RuntimeUndo.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex::Vircom {

namespace {

/// A record's component, or the placeholder that stands for it while it is gone.
struct ComponentSlot {
    Ref<Tracked> Current;
    std::shared_ptr<ComponentPlaceholder> Placeholder; ///< Set when this record removed it.
};

/// The layout of one child, which a layout group overwrites.
struct RectTransformState {
    Ref<RectTransform> rect;
    Vec2 anchorMin, anchorMax, anchoredPosition, pivot, sizeDelta;

    // Does nothing for a child that has gone meanwhile.
    void Restore() const {
        if (!rect) return;
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        rect->SetAnchoredPosition(anchoredPosition);
        rect->SetSizeDelta(sizeDelta);
    }
};

ComponentSlot& SlotOf(Record& record) { return std::any_cast<ComponentSlot&>(record.OldState); }
Ref<SceneObject>& OwnerOf(Record& record) { return std::any_cast<Ref<SceneObject>&>(record.Target); }

// Covers direct children only, and must run before the layout group is added, while their old
// layout still stands.
std::vector<RectTransformState> CaptureChildLayouts(const Transform& parent) {
    std::vector<RectTransformState> layouts;
    for (const Transform* child : parent.Children()) {
        RectTransform& rect = RectTransform::Of(*child);
        layouts.push_back(
            {&rect, rect.AnchorMin(), rect.AnchorMax(), rect.AnchoredPosition(), rect.Pivot(), rect.SizeDelta()});
    }
    return layouts;
}

void MakePickingCollidersConvex(const SceneObject& object) {
    for (const auto* exposed : object.GetComponentsInChildren<ExposeToEditor>(Inactive::Include))
        for (const Ref<Collider>& collider : exposed->Colliders)
            if (auto* mesh = collider.As<MeshCollider>()) mesh->SetConvex(true);
}

// The address comparison matches RigidBody itself, not types derived from it. Mesh colliders
// listed by the object and its children, inactive ones included, turn convex before the body
// arrives.
Component& AddTo(SceneObject& object, const TypeInfo& type) {
    const bool isBody = &type == &RigidBody::StaticType();
    if (isBody) MakePickingCollidersConvex(object);
    auto* exposed = object.GetComponent<ExposeToEditor>();
    Component& component = exposed ? exposed->AddComponent(type) : object.AddComponent(type);
    // It must not fall while the scene is being edited.
    if (isBody) static_cast<RigidBody&>(component).SetIsKinematic(true);
    return component;
}

/// Hands the identity that the slot has in the history over to a new component.
void Revive(IRuntimeUndo& history, ComponentSlot& slot, Component& component) {
    // On the first run the slot is empty and nothing needs replacing. Later runs come from Undo or
    // Redo with the lock on, hence the bypass.
    if (slot.Current.IsSet()) history.Erase(slot.Current, &component, true);
    slot = {&component};
}

/// Removes the slot's component, and leaves a placeholder for it throughout the history.
void Bury(IRuntimeUndo& history, ComponentSlot& slot) {
    auto* component = slot.Current.As<Component>();
    if (!component) return;
    auto placeholder = std::make_shared<ComponentPlaceholder>();
    placeholder->StandIn.reset(component->DynamicType().Create());
    // References move to the placeholder while the component still exists, so records can be
    // matched to it and a later Revive can find them.
    history.Erase(component, placeholder.get(), true);
    // Stores the owning pointer, which keeps the placeholder alive for the other records that now
    // refer to it.
    slot = {placeholder.get(), placeholder};
    if (auto* exposed = component->GetComponent<ExposeToEditor>()) exposed->DestroyComponent(component);
    else Destroy(component);
}

// Follows a swap in the owner, the slot and the saved values, and calls the record void once the
// owner is gone. An add record holds a type in NewState, so the pointer form of any_cast skips it.
bool EraseInComponentRecord(Record& record, Ref<Tracked> oldReference, Ref<Tracked> newReference) {
    Ref<SceneObject>& owner = OwnerOf(record);
    if (owner == oldReference) owner = newReference.As<SceneObject>();
    if (SlotOf(record).Current == oldReference) SlotOf(record).Current = newReference;
    if (auto* values = std::any_cast<MemberValues>(&record.NewState)) values->Erase(oldReference, newReference);
    return !owner;
}

// Searches for the type that bears the marker, which need not be the requested one; null when
// there is no marker or no such component.
const Component* FindConflict(const SceneObject& object, const TypeInfo& type) {
    const TypeInfo* marked = Reflection::FindTypeWithAttribute<DisallowMultipleComponent>(type);
    return marked ? object.GetComponent(*marked) : nullptr;
}

std::vector<const MemberInfo*> SerializableMembers(const TypeInfo& type) {
    std::vector<const MemberInfo*> members = Reflection::GetSerializableFields(type, false);
    for (const MemberInfo* property : Reflection::GetSerializableProperties(type)) members.push_back(property);
    return members;
}

} // namespace

Component* RuntimeUndo::AddComponent(ExposeToEditor& object, const TypeInfo& type) {
    if (!IsAllowed()) return nullptr;
    if (!type.Create || !type.Is(Component::StaticType()))
        throw std::invalid_argument(type.Name + " cannot be added as a component");
    if (const Component* existing = FindConflict(object.Object(), type)) {
        Log::Info("Can't add {} because a {} is already added to the game object!", type.Name,
                  existing->DynamicType().Name);
        return nullptr;
    }
    // Captured once, so each undo brings back the layout from before the first add.
    std::vector<RectTransformState> childLayouts;
    if (type.Is(LayoutGroup::StaticType())) childLayouts = CaptureChildLayouts(object.GetTransform());

    const auto redo = [this, &type](Record& record) {
        if (!OwnerOf(record)) return false;
        Revive(*this, SlotOf(record), AddTo(*OwnerOf(record), type));
        return true;
    };
    const auto undo = [this, childLayouts](Record& record) {
        // The removal comes first, since a layout group overwrites what Restore writes.
        Bury(*this, SlotOf(record));
        for (const RectTransformState& layout : childLayouts) layout.Restore();
        return true;
    };
    const auto record =
        CreateRecord(Ref(&object.Object()), &type, ComponentSlot{}, redo, undo, {}, EraseInComponentRecord);
    record->Redo();
    return SlotOf(*record).Current.As<Component>();
}

// Requirements come from the type and its bases, one level deep: those of a required type are not
// looked at. Each component gets a step of its own unless a group is open, so a caller who wants a
// single undo wraps the call in BeginRecord and EndRecord. Entries are null where AddComponent
// refuses.
std::vector<Component*> RuntimeUndo::AddComponentWithRequirements(ExposeToEditor& object, const TypeInfo& type) {
    std::vector<Component*> added;
    if (!IsAllowed()) return added;
    for (const TypeInfo* at = &type; at; at = at->Base)
        for (const std::any& marker : at->Attributes.All)
            if (const auto* required = std::any_cast<RequireComponent>(&marker))
                for (const TypeInfo* needed : required->Types)
                    if (needed && !object.Object().GetComponent(*needed))
                        added.push_back(AddComponent(object, *needed));
    added.push_back(AddComponent(object, type));
    return added;
}

void RuntimeUndo::DestroyComponent(Component& component, std::vector<const MemberInfo*> members) {
    if (!IsAllowed()) return;
    const TypeInfo& type = component.DynamicType();
    if (members.empty()) members = SerializableMembers(type);

    const auto redo = [this, members](Record& record) {
        auto* doomed = SlotOf(record).Current.As<Component>();
        if (!doomed) return false;
        // Values are read afresh at each redo, before Bury destroys the component, so undo
        // restores the latest ones.
        MemberValues values;
        for (const MemberInfo* member : members) values.Capture(*member, *doomed);
        record.NewState = std::move(values);
        Bury(*this, SlotOf(record));
        return true;
    };
    const auto undo = [this, &type](Record& record) {
        if (!OwnerOf(record)) return false;
        Component& restored = AddTo(*OwnerOf(record), type);
        Revive(*this, SlotOf(record), restored);
        std::any_cast<const MemberValues&>(record.NewState).WriteTo(restored);
        return true;
    };
    // The slot starts with the live component; Redo then fills NewState and buries it.
    CreateRecord(Ref(&component.Object()), MemberValues{}, ComponentSlot{&component}, redo, undo, {},
                 EraseInComponentRecord)
        ->Redo();
}

} // namespace Quorvex::Vircom
