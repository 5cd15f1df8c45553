#pragma once

#include <stdexcept>

#include "engine/core/TypeInfo.h"

namespace Quorvex::Vircom {

/// Shortcuts to a member of a class that is known when compiling. A missing member, or one of another kind, throws.
class Strong {
public:
    template <class T> static const MemberInfo& Field(std::string_view name) {
        return Find(T::StaticType(), name, MemberKind::Field);
    }
    template <class T> static const MemberInfo& Property(std::string_view name) {
        return Find(T::StaticType(), name, MemberKind::Property);
    }
    template <class T> static const MemberInfo& Method(std::string_view name) {
        return Find(T::StaticType(), name, MemberKind::Method);
    }

private:
    static const MemberInfo& Find(const TypeInfo& type, std::string_view name, MemberKind kind) {
        const MemberInfo* member = type.FindMember(name);
        if (!member || member->Kind != kind)
            throw std::invalid_argument(type.FullName + " has no such member: " + std::string(name));
        return *member;
    }
};

} // namespace Quorvex::Vircom
