/*
 * Keeps copies of member values that undo can write back to an object. `Capture` reads a member,
 * `WriteTo` compares and writes the copies, and `Erase` walks them to replace or drop references
 * to another object. The copies are held as `std::any`, so comparing and redirecting go through
 * each member's `TypeInfo`.
 */
#include "editor/core/undo/MemberValues.h"

#include <cstring>
#include <optional>

#include "engine/core/TypeOf.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Quorvex::Vircom {

namespace {

// Empty when `a` holds another type, so that the next test can decide; `b` must then hold the same
// type as `a`, or the cast throws.
template <class Vector> std::optional<bool> AreNear(const std::any& a, const std::any& b) {
    const auto* vector = std::any_cast<Vector>(&a);
    return vector ? std::optional(Nearly(*vector, std::any_cast<Vector>(b))) : std::nullopt;
}

/// Values that cannot be compared count as different.
bool AreSame(const TypeInfo& type, std::any a, std::any b) {
    // A Vec3 gets no answer from the Vec2 test and is decided by its own, which lets tiny
    // differences pass as equal.
    for (const auto near : {AreNear<Vec2>(a, b), AreNear<Vec3>(a, b), AreNear<Vec4>(a, b)})
        if (near) return *near;
    return type.Equal && type.Equal(type.Unbox(a), type.Unbox(b));
}

/// What typed references point at: for a placeholder, its stand-in.
Ref<Tracked> Pointee(Ref<Tracked> reference) {
    const auto* placeholder = reference.As<ComponentPlaceholder>();
    return placeholder ? Ref(placeholder->StandIn.get()) : reference;
}

/// References of all types have one layout.
bool RefersTo(const void* reference, const Ref<Tracked>& target) {
    Ref<Tracked> untyped;
    std::memcpy(static_cast<void*>(&untyped), reference, sizeof untyped);
    // An unset target matches nothing, or empty references could pass for it.
    return target.IsSet() && untyped == target;
}

void Redirect(const TypeInfo& type, void* reference, const Ref<Tracked>& from, const Ref<Tracked>& to) {
    if (&type == &TypeOf<Ref<SceneObject>>()) {
        *static_cast<Ref<SceneObject>*>(reference) = to.As<SceneObject>();
    } else if (from && to && typeid(*from.Get()) == typeid(*to.Get())) {
        // As in cloning, a reference that is copied goes over to its target's twin.
        Tracking::Slot& slot = Tracking::slots[from.Identity().Index];
        slot.Twin = to;
        // The flag and the twin are cleared after the copy, or later copies would be redirected
        // too.
        Tracking::remapping = true;
        type.Copy(reference, reference);
        Tracking::remapping = false;
        slot.Twin = nullptr;
    } else {
        std::any nothing = type.Default();
        type.Copy(reference, type.Unbox(nothing));
    }
}

void RedirectWithin(const TypeInfo& type, void* value, const Ref<Tracked>& from, const Ref<Tracked>& to) {
    if (type.Kind == TypeKind::Reference && RefersTo(value, from)) Redirect(type, value, from, to);
    if (type.Kind != TypeKind::List) return;
    // Lists can nest, and items keep their places: [A, B, A] with A replaced by C gives [C, B, C].
    for (size_t i = 0; i < type.ListSize(value); ++i) RedirectWithin(*type.Element, type.ListItem(value, i), from, to);
}

} // namespace

void MemberValues::Capture(const MemberInfo& member, Entity& source) { Add(member, member.Get(Typed(source))); }

bool MemberValues::WriteTo(Entity& target) const {
    bool changed = false;
    for (const auto& [member, value] : m_entries) {
        if (member->Kind == MemberKind::Method) continue;
        // Compared before the write, since afterwards the two would match. Nearly equal vectors
        // are still written, which restores the exact value.
        changed |= !AreSame(*member->ValueType, member->Get(Typed(target)), value);
        member->Set(Typed(target), value);
    }
    return changed;
}

void MemberValues::Erase(Ref<Tracked> oldReference, Ref<Tracked> newReference) {
    const Ref<Tracked> from = Pointee(oldReference), to = Pointee(newReference);
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (entry->Value.has_value()) {
            const TypeInfo& type = *entry->Member->ValueType;
            void* value = type.Unbox(entry->Value);
            // Dropping the whole entry makes `WriteTo` leave this member as it finds it, instead
            // of writing an empty reference.
            if (!to && type.Kind == TypeKind::Reference && RefersTo(value, from)) {
                entry = m_entries.erase(entry);
                continue;
            }
            RedirectWithin(type, value, from, to);
        }
        ++entry;
    }
}

} // namespace Quorvex::Vircom
