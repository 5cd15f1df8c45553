#include "editor/core/reflection/Reflection.h"

#include <regex>

#include "editor/core/reflection/KnownAssemblies.h"
#include "editor/core/reflection/Markers.h"
#include "engine/scene/Component.h"

namespace Quorvex::Vircom::Reflection {

namespace {

void CollectSerializable(const TypeInfo& type, MemberKind kind, std::vector<const MemberInfo*>& members) {
    for (const MemberInfo& member : type.Members)
        if (member.Kind == kind && IsSerializable(member)) members.push_back(&member);
}

} // namespace

bool IsSerializable(const MemberInfo& member) {
    return member.Kind != MemberKind::Method && !member.Attributes.Find<SerializeIgnore>();
}

std::vector<const MemberInfo*> GetSerializableFields(const TypeInfo& type, bool declaredOnly) {
    std::vector<const MemberInfo*> fields;
    for (const TypeInfo* at = &type; at; at = declaredOnly ? nullptr : at->Base)
        CollectSerializable(*at, MemberKind::Field, fields);
    return fields;
}

std::vector<const MemberInfo*> GetSerializableProperties(const TypeInfo& type) {
    std::vector<const MemberInfo*> properties;
    CollectSerializable(type, MemberKind::Property, properties);
    return properties;
}

const TypeInfo* GetUnderlyingType(const MemberInfo& member) {
    return member.Kind == MemberKind::Method ? nullptr : member.ValueType;
}

std::string CleanAssemblyName(const std::string& name) {
    static const std::regex details(R"(, Version=\d+.\d+.\d+.\d+|, Culture=\w+|, PublicKeyToken=\w+)");
    return std::regex_replace(name, details, "");
}

std::string GetAssemblyName(const TypeInfo& type) {
    return type.FullName.starts_with("Quorvex.") ? KnownAssemblies::Editor : KnownAssemblies::Game;
}

std::string GetAssemblyQualifiedName(const TypeInfo& type) { return type.FullName + ", " + GetAssemblyName(type); }

std::vector<const TypeInfo*> GetAllFromAssembly(std::string_view assemblyName) {
    std::vector<const TypeInfo*> types = TypeInfo::All();
    std::erase_if(types, [&](const TypeInfo* type) { return GetAssemblyName(*type) != assemblyName; });
    return types;
}

std::vector<const TypeInfo*> GetAllFromCurrentAssembly() { return GetAllFromAssembly(KnownAssemblies::Editor); }

std::vector<const TypeInfo*> GetAssignableFromTypes(const TypeInfo& type) {
    std::vector<const TypeInfo*> types = TypeInfo::All();
    std::erase_if(types, [&](const TypeInfo* other) { return !IsClass(*other) || !other->Is(type); });
    return types;
}

bool TryConvert(std::string_view text, const TypeInfo& type, std::any& result) {
    result = GetDefault(type);
    if (type.FromText && result.has_value() && type.FromText(type.Unbox(result), text)) return true;
    result = GetDefault(type);
    return false;
}

std::any GetDefault(const TypeInfo& type) { return type.Default ? type.Default() : std::any(); }

bool IsDelegate(const TypeInfo& type) {
    for (const char* callable : {"Event<", "AuthoredEvent<", "std.function<"})
        if (type.FullName.starts_with(callable)) return true;
    return false;
}

bool IsScript(const TypeInfo& type) { return type.Is(Component::StaticType()); }

} // namespace Quorvex::Vircom::Reflection
