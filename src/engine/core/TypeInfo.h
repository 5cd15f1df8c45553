#pragma once

#include <any>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Enum.h"

class Tracked;
struct TypeInfo;
template <class T> class TypeBuilder;

/// Enters a class in the type table. It opens the class body; `DEFINE_TYPE` (TypeBuilder.h) stands in the source file.
#define DECLARE_TYPE(Class, BaseClass) \
public: \
    using Self = Class; \
    using Base = BaseClass; \
    static const ::TypeInfo& StaticType(); \
    static void DescribeType(::TypeBuilder<Class>& type); \
    const ::TypeInfo& DynamicType() const override { return StaticType(); } \
\
private:

/// The same for a plain record. Cloning copies records whole, so only member undo and XML need this.
#define DECLARE_RECORD(Class) \
    using Self = Class; \
    using Base = void; \
    static const ::TypeInfo& StaticType(); \
    static void DescribeType(::TypeBuilder<Class>& type);

/// An object of any described type, seen through the type table.
struct TypedPointer {
    void* Address = nullptr;
    const TypeInfo* Type = nullptr;

    /// The address of its part that is a `base`; throws when it is none.
    void* As(const TypeInfo& base) const;
};

/// Markers of any type, attached to a class or a member.
struct Attributes {
    std::vector<std::any> All;

    template <class Marker> const Marker* Find() const {
        for (const std::any& attribute : All)
            if (const auto* marker = std::any_cast<Marker>(&attribute)) return marker;
        return nullptr;
    }
};

enum class MemberKind { Field, Property, Method };

/// A field is authored data, and is cloned. A property is a getter with a setter. A method can be sent as a message
/// or stored as a call.
struct MemberInfo {
    std::string Name;
    MemberKind Kind = MemberKind::Field;
    const TypeInfo* DeclaringType = nullptr;
    /// The value's type; for a method, that of its one parameter, or null when it has none.
    const TypeInfo* ValueType = nullptr;
    ::Attributes Attributes;

    /// Values of another type than the member's throw std::bad_any_cast. A method reads as empty and takes no value.
    std::any Get(TypedPointer object) const;
    void Set(TypedPointer object, const std::any& value) const;
    /// Methods only. One that takes a tracked object is given a `Ref<Tracked>`.
    void Invoke(TypedPointer object, const std::any& argument = {}) const;
    /// Fields only: the field itself, within the object.
    TypedPointer Locate(TypedPointer object) const;

    void* (*FieldAddress)(void* object) = nullptr;
    std::any (*Read)(void* object) = nullptr;
    void (*Write)(void* object, const std::any& value) = nullptr; ///< A property's setter, or the method.
};

enum class TypeKind { Bool, Integer, Float, Text, Enum, List, Reference, Record, Class };

/// One row of the type table. Operations that make no sense for a type are null.
struct TypeInfo {
    std::string Name;     ///< "Wheel"
    std::string FullName; ///< "Zelvan.Wheel"
    const std::type_info* Native = nullptr;
    TypeKind Kind = TypeKind::Record;
    const TypeInfo* Base = nullptr;
    int ExecutionOrder = 0;          ///< Lower runs earlier; inherited.
    unsigned Hooks = 0;              ///< The per-frame hooks that a component class has.
    std::vector<MemberInfo> Members; ///< Those declared by this type itself.
    ::Attributes Attributes;
    std::span<const EnumEntry> EnumNames;
    const TypeInfo* Element = nullptr; ///< Of a list.

    /// Whether it is `other` or derives from it.
    bool Is(const TypeInfo& other) const;
    /// Inherited members included; null when there is none.
    const MemberInfo* FindMember(std::string_view name) const;
    /// Copies every field, those of the bases too, between two objects of this type.
    void CopyFields(void* to, void* from) const;

    /// Every declared class and record in the program.
    static std::vector<const TypeInfo*> All();
    static const TypeInfo* Find(std::string_view fullName);

    void* (*ToBase)(void* object) = nullptr;
    Tracked* (*Create)() = nullptr; ///< A new instance of a concrete tracked class.

    // Operations on values, given by their address.
    void (*Copy)(void* to, const void* from) = nullptr;
    std::any (*Default)() = nullptr;
    std::any (*Box)(const void* value) = nullptr;
    void* (*Unbox)(std::any& value) = nullptr;
    bool (*Equal)(const void* a, const void* b) = nullptr;
    /// Scalars, texts and enums, and the vectors, rotations and colours of engine/math.
    std::string (*ToText)(const void* value) = nullptr;
    bool (*FromText)(void* value, std::string_view text) = nullptr;
    size_t (*ListSize)(const void* list) = nullptr;
    void (*ResizeList)(void* list, size_t size) = nullptr;
    void* (*ListItem)(void* list, size_t index) = nullptr;
};

/// A type's name with its namespaces, joined by dots: "Code.Services.IService".
std::string FullTypeName(const std::type_info& type);
/// Without its namespaces.
std::string ShortTypeName(const std::type_info& type);
