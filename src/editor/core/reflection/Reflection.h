#pragma once

#include "engine/core/TypeInfo.h"

namespace Quorvex::Vircom::Reflection {

// Queries over the engine's type table.

bool IsSerializable(const MemberInfo& member);
std::vector<const MemberInfo*> GetSerializableFields(const TypeInfo& type, bool declaredOnly = true);
/// Those that the type itself declares.
std::vector<const MemberInfo*> GetSerializableProperties(const TypeInfo& type);
/// Throws when the member is of another type.
template <class T> T GetValue(const MemberInfo& field, TypedPointer object) {
    return std::any_cast<T>(field.Get(object));
}
/// Null for a method, whose result the table does not keep.
const TypeInfo* GetUnderlyingType(const MemberInfo& member);

/// Without its version, culture and key.
std::string CleanAssemblyName(const std::string& name);
std::string GetAssemblyName(const TypeInfo& type);
/// "Quorvex.Vircom.Run, Quorvex.Scenecraft".
std::string GetAssemblyQualifiedName(const TypeInfo& type);
std::vector<const TypeInfo*> GetAllFromAssembly(std::string_view assemblyName);
std::vector<const TypeInfo*> GetAllFromCurrentAssembly();
/// The class itself and all that derive from it.
std::vector<const TypeInfo*> GetAssignableFromTypes(const TypeInfo& type);

/// The type itself or the nearest base that carries the marker; null when none does.
template <class Marker> const TypeInfo* FindTypeWithAttribute(const TypeInfo& type) {
    const TypeInfo* at = &type;
    while (at && !at->Attributes.Find<Marker>()) at = at->Base;
    return at;
}

template <class Marker>
std::vector<std::pair<const TypeInfo*, const Marker*>> GetTypesWithAttribute(std::string_view assemblyName) {
    std::vector<std::pair<const TypeInfo*, const Marker*>> found;
    for (const TypeInfo* type : GetAllFromAssembly(assemblyName))
        if (const TypeInfo* marked = FindTypeWithAttribute<Marker>(*type))
            found.emplace_back(type, marked->Attributes.Find<Marker>());
    return found;
}

/// On failure the result is the type's default.
bool TryConvert(std::string_view text, const TypeInfo& type, std::any& result);
/// Empty for a class.
std::any GetDefault(const TypeInfo& type);

bool IsDelegate(const TypeInfo& type);
bool IsScript(const TypeInfo& type);
inline bool HasParameterlessConstructor(const TypeInfo& type) { return type.Default || type.Create; }
inline const TypeInfo* BaseType(const TypeInfo& type) { return type.Base; }
inline bool IsClass(const TypeInfo& type) { return type.Kind == TypeKind::Class; }
inline bool IsValueType(const TypeInfo& type) { return !IsClass(type) && type.Kind != TypeKind::Reference; }
inline bool IsPrimitive(const TypeInfo& type) {
    return type.Kind == TypeKind::Bool || type.Kind == TypeKind::Integer || type.Kind == TypeKind::Float;
}
inline bool IsArray(const TypeInfo& type) { return type.Kind == TypeKind::List; }
inline bool IsEnum(const TypeInfo& type) { return type.Kind == TypeKind::Enum; }
inline bool IsGenericType(const TypeInfo& type) { return type.Kind != TypeKind::Text && type.FullName.ends_with('>'); }

} // namespace Quorvex::Vircom::Reflection
