/*
 * Maps a C++ type to its row at compile time. Declared types supply their own row through
 * StaticType; for other types, the first TypeOf call has DescribeValue make one and later calls
 * return it. The operations in a row are lambdas without captures that cast untyped addresses back
 * to T, so callers must pass the address of a real T.
 */
#pragma once

#include <concepts>

#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

/// The type table's row for any type: a declared class or record, or a plain value.
template <class T> const TypeInfo& TypeOf();

// A class that merely inherits Self from a declared base has a Self other than T, and so does not
// count as declared.
template <class T>
concept DeclaredType = std::is_same_v<typename T::Self, T>;

/// An object as the type table sees it; a scene object or component by its real class.
template <class T> TypedPointer Typed(T& object) {
    // dynamic_cast to void* yields the start of the complete object, which is the address that
    // fits the row from DynamicType. `&object` could point at a base part inside it.
    if constexpr (requires { object.DynamicType(); }) return {dynamic_cast<void*>(&object), &object.DynamicType()};
    else return {&object, &TypeOf<T>()};
}

namespace TypeTable {

/// A row that lives as long as the process. The text forms of the built-in scalar and math types are filled in.
TypeInfo& NewRow(const std::type_info& type, TypeKind kind);
bool ParseEnumText(std::span<const EnumEntry> entries, std::string_view text, long long& value);

template <class T> inline constexpr bool IsList = false;
// std::vector<bool> packs its items into bits, so ListItem could not return an address for one.
template <class T> inline constexpr bool IsList<std::vector<T>> = !std::is_same_v<T, bool>;
template <class T> inline constexpr bool IsRef = false;
template <class T> inline constexpr bool IsRef<Ref<T>> = true;

// Containers claim to be comparable even when their elements are not.
template <class T> constexpr bool IsComparable() {
    // Looks into pairs and elements because a vector of a type without == still passes
    // equality_comparable, and Equal would then fail to compile.
    if constexpr (requires { typename T::second_type; })
        return IsComparable<std::remove_const_t<typename T::first_type>>() && IsComparable<typename T::second_type>();
    else if constexpr (requires { typename T::value_type; })
        return std::equality_comparable<T> && IsComparable<typename T::value_type>();
    else return std::equality_comparable<T>;
}

template <class T> void AddValueOperations(TypeInfo& info) {
    info.Copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    info.Box = [](const void* value) { return std::any(*static_cast<const T*>(value)); };
    // The address lies inside the any and is good only while that any keeps its value. Another
    // type inside throws std::bad_any_cast.
    info.Unbox = [](std::any& value) -> void* { return &std::any_cast<T&>(value); };
    if constexpr (std::is_default_constructible_v<T>) info.Default = [] { return std::any(T()); };
    if constexpr (IsComparable<T>())
        info.Equal = [](const void* a, const void* b) -> bool {
            return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        };
}

template <class T> constexpr TypeKind KindOf() {
    // Must precede the integer test, since bool is an integral type too.
    if (std::is_same_v<T, bool>) return TypeKind::Bool;
    if (std::is_integral_v<T>) return TypeKind::Integer;
    if (std::is_floating_point_v<T>) return TypeKind::Float;
    if (std::is_same_v<T, std::string>) return TypeKind::Text;
    if (std::is_enum_v<T>) return TypeKind::Enum;
    if (IsList<T>) return TypeKind::List;
    return IsRef<T> ? TypeKind::Reference : TypeKind::Record;
}

template <class T> const TypeInfo& DescribeValue(const TypeInfo*& row) {
    TypeInfo& info = NewRow(typeid(T), KindOf<T>());
    // Published before the element type is looked up, so that a nested request for T gets this
    // row, still partly filled, instead of making a second one.
    row = &info;
    AddValueOperations<T>(info);
    if constexpr (std::is_enum_v<T>) {
        if constexpr (requires { EnumEntries(T{}); }) info.EnumNames = EnumEntries(T{});
        info.ToText = [](const void* value) {
            // A lambda with captures would not convert to a function pointer, so the names are
            // fetched from the row again.
            return EnumName(TypeOf<T>().EnumNames, static_cast<long long>(*static_cast<const T*>(value)));
        };
        info.FromText = [](void* value, std::string_view text) {
            long long number = 0;
            if (!ParseEnumText(TypeOf<T>().EnumNames, text, number)) return false;
            *static_cast<T*>(value) = static_cast<T>(number);
            return true;
        };
    } else if constexpr (IsList<T>) {
        info.Element = &TypeOf<typename T::value_type>();
        info.ListSize = [](const void* list) { return static_cast<const T*>(list)->size(); };
        info.ListItem = [](void* list, size_t index) -> void* { return &static_cast<T*>(list)->at(index); };
        if constexpr (std::is_default_constructible_v<typename T::value_type>)
            info.ResizeList = [](void* list, size_t size) { static_cast<T*>(list)->resize(size); };
    }
    return info;
}

} // namespace TypeTable

template <class T> const TypeInfo& TypeOf() {
    if constexpr (DeclaredType<T>) {
        return T::StaticType();
    } else {
        // A plain pointer, not a static initialized by the call: re-entering such an
        // initialization while T is being described would be undefined.
        static const TypeInfo* row = nullptr;
        return row ? *row : TypeTable::DescribeValue<T>(row);
    }
}
