/*
 * Finds, reads, writes and copies parts of objects whose type is known only at run time. An
 * object's address is first walked up to the base that declares the member, then the member's
 * accessors or its value type's operations do the work. Rows come from NewRow and are filled
 * through TypeBuilderBase, while TypeListing records the functions by which All and Find reach
 * them.
 */
#include "engine/core/TypeInfo.h"

#include <cxxabi.h>
#include <deque>
#include <memory>
#include <stdexcept>

#include "engine/core/TypeBuilder.h"
#include "engine/core/ValueText.h"

namespace {

// Built on the first call, so a TypeListing made during static initialization finds it ready,
// whatever the order of source files.
std::vector<const TypeInfo& (*)()>& Listings() {
    static std::vector<const TypeInfo& (*)()> listings;
    return listings;
}

} // namespace

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (size_t at = 0; (at = name.find("::", at)) != name.npos;) name.replace(at, 2, ".");
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // The search starts at the first '<', so dots within template arguments do not count:
    // "A.List<B.C>" gives "List<B.C>". With no dot, npos + 1 wraps to 0 and keeps the whole name.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

void* TypedPointer::As(const TypeInfo& base) const {
    if (!Address || !Type || !Type->Is(base)) throw std::invalid_argument("the object is not a " + base.FullName);
    void* address = Address;
    // Is has shown that `base` lies on this chain, so the loop stops before Base is null. Each
    // step may shift the address, so no level can be skipped.
    for (const TypeInfo* type = Type; type != &base; type = type->Base) address = type->ToBase(address);
    return address;
}

TypedPointer MemberInfo::Locate(TypedPointer object) const {
    if (Kind != MemberKind::Field) throw std::invalid_argument(Name + " is not a field");
    return {FieldAddress(object.As(*DeclaringType)), ValueType};
}

std::any MemberInfo::Get(TypedPointer object) const {
    if (Kind == MemberKind::Field) return ValueType->Box(Locate(object).Address);
    return Kind == MemberKind::Property ? Read(object.As(*DeclaringType)) : std::any();
}

void MemberInfo::Set(TypedPointer object, const std::any& value) const {
    if (Kind == MemberKind::Field)
        ValueType->Copy(Locate(object).Address, ValueType->Unbox(const_cast<std::any&>(value)));
    else if (Kind == MemberKind::Property) Write(object.As(*DeclaringType), value);
}

void MemberInfo::Invoke(TypedPointer object, const std::any& argument) const {
    if (Kind != MemberKind::Method) throw std::invalid_argument(Name + " is not a method");
    Write(object.As(*DeclaringType), argument);
}

bool TypeInfo::Is(const TypeInfo& other) const { return this == &other || (Base && Base->Is(other)); }

const MemberInfo* TypeInfo::FindMember(std::string_view name) const {
    for (const MemberInfo& member : Members)
        if (member.Name == name) return &member;
    return Base ? Base->FindMember(name) : nullptr;
}

void TypeInfo::CopyFields(void* to, void* from) const {
    // FieldAddress needs the part that declares the field, so both addresses are converted before
    // going up a level.
    if (Base) Base->CopyFields(ToBase(to), ToBase(from));
    for (const MemberInfo& member : Members)
        if (member.Kind == MemberKind::Field)
            member.ValueType->Copy(member.FieldAddress(to), member.FieldAddress(from));
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> types;
    for (const auto listing : Listings()) types.push_back(&listing());
    return types;
}

const TypeInfo* TypeInfo::Find(std::string_view fullName) {
    for (const TypeInfo* type : All())
        if (type->FullName == fullName) return type;
    return nullptr;
}

TypeInfo& TypeTable::NewRow(const std::type_info& type, TypeKind kind) {
    // A deque keeps references to earlier rows valid as it grows. It is never destroyed, so rows
    // can still be used during static destruction.
    static auto& rows = *new std::deque<TypeInfo>;
    TypeInfo& row = rows.emplace_back();
    row.Name = kind == TypeKind::Text ? "string" : ShortTypeName(type);
    row.FullName = kind == TypeKind::Text ? "string" : FullTypeName(type);
    row.Native = &type;
    row.Kind = kind;
    AddTextForm(row);
    return row;
}

TypeListing::TypeListing(const TypeInfo& (*type)()) { Listings().push_back(type); }

void TypeBuilderBase::Attribute(std::any marker) { _info.Attributes.All.push_back(std::move(marker)); }

void TypeBuilderBase::Attribute(std::string_view name, std::any marker) {
    // Searches only this type's own members, so a member must be added before its marker.
    for (MemberInfo& member : _info.Members)
        if (member.Name == name) return member.Attributes.All.push_back(std::move(marker));
    throw std::invalid_argument(_info.Name + " lists no member " + std::string(name));
}

MemberInfo& TypeBuilderBase::Add(const char* name, MemberKind kind, const TypeInfo* valueType) {
    // The reference holds until the next Add, which may move the vector's storage.
    return _info.Members.emplace_back(MemberInfo{name, kind, &_info, valueType});
}
