#pragma once

#include <array>
#include <string>

#include "engine/core/TypeBuilder.h"

struct TypeInfo;

namespace Quorvex::Vircom {

// Attached in `DEFINE_TYPE`: `type.Attribute(DisallowMultipleComponent{})`, `type.Attribute("Cache",
// SerializeIgnore{})`.

/// A member that undo and XML leave out.
struct SerializeIgnore {};
/// An object takes only one component of this class and its subclasses.
struct DisallowMultipleComponent {};
/// Components that are added along with this one.
struct RequireComponent {
    std::array<const TypeInfo*, 3> Types{};
};
struct FieldDisplayNameAttribute {
    std::string NewName;
};
struct ReadOnlyAttribute {};

} // namespace Quorvex::Vircom
