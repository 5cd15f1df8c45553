#pragma once

#include <memory>

#include "engine/scene/Entity.h"

namespace Quorvex::Vircom {

/// Keeps the identity of a component while undo has destroyed it. Typed references wait on the stand-in, an instance
/// of the same class that belongs to no object.
struct ComponentPlaceholder : Tracked {
    std::unique_ptr<Tracked> StandIn;
};

/// Copies of some members of an object.
class MemberValues {
public:
    void Add(const MemberInfo& member, std::any value) { m_entries.push_back({&member, std::move(value)}); }
    void Capture(const MemberInfo& member, Entity& source);
    bool IsEmpty() const { return m_entries.empty(); }
    /// True when any member had another value.
    bool WriteTo(Entity& target) const;
    /// Redirects references, in lists too. Without a new one, a member that is the old reference is dropped.
    void Erase(Ref<Tracked> oldReference, Ref<Tracked> newReference);

private:
    struct Entry {
        const MemberInfo* Member;
        std::any Value;
    };

    std::vector<Entry> m_entries;
};

} // namespace Quorvex::Vircom
