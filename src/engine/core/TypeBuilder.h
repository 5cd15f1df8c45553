#pragma once

// For source files only: it describes a class that `DECLARE_TYPE` or `DECLARE_RECORD` entered in the type table.
//
//     DEFINE_TYPE(Door) {
//         type.Order(-10);
//         FIELDS(Speed, _hinge, _sounds);   // authored data: whatever is not listed here is lost in a clone
//         PROPERTIES(Angle);                // Angle() with SetAngle()
//         METHODS(Open, Close);             // for messages and stored calls; at most one parameter
//     }

#include "engine/core/TypeOf.h"

#define DEFINE_TYPE(Class) \
    const ::TypeInfo& Class::StaticType() { \
        static const ::TypeInfo* info = nullptr; \
        return info ? *info : ::TypeBuilder<Class>::Build(info); \
    } \
    static const ::TypeListing TYPE_LISTING_NAME(__LINE__){&Class::StaticType}; \
    void Class::DescribeType([[maybe_unused]] ::TypeBuilder<Class>& type)
#define TYPE_LISTING_NAME(line) TYPE_LISTING_JOIN(line)
#define TYPE_LISTING_JOIN(line) typeListing##line

#define FIELDS(...) FOR_EACH_ARGUMENT(DESCRIBE_FIELD, __VA_ARGS__)
#define PROPERTIES(...) FOR_EACH_ARGUMENT(DESCRIBE_PROPERTY, __VA_ARGS__)
#define METHODS(...) FOR_EACH_ARGUMENT(DESCRIBE_METHOD, __VA_ARGS__)
#define DESCRIBE_FIELD(name) type.Field<&Self::name>(#name);
#define DESCRIBE_PROPERTY(name) type.Property<&Self::name, &Self::Set##name>(#name);
#define DESCRIBE_METHOD(name) type.Method<&Self::name>(#name);

/// Lists a type for `TypeInfo::All`. It lies in the class's own object file, so it is linked whenever the class is;
/// the row itself is built on first use and does not depend on it.
struct TypeListing {
    explicit TypeListing(const TypeInfo& (*type)());
};

/// The part of the builder that is the same for every type.
class TypeBuilderBase {
public:
    void Order(int executionOrder) { _info.ExecutionOrder = executionOrder; }
    void Attribute(std::any marker);
    /// Marks a member that was listed before.
    void Attribute(std::string_view member, std::any marker);

protected:
    explicit TypeBuilderBase(TypeInfo& info) : _info(info) {}
    MemberInfo& Add(const char* name, MemberKind kind, const TypeInfo* valueType);

    TypeInfo& _info;
};

template <class T> class TypeBuilder : public TypeBuilderBase {
public:
    template <auto Member> void Field(const char* name) {
        using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
        static_assert(std::is_copy_assignable_v<Value>, "an authored field must be copyable");
        static_assert(!std::is_pointer_v<Value>, "keep a Ref or a shared_ptr, not a pointer");
        Add(name, MemberKind::Field, &TypeOf<Value>()).FieldAddress = [](void* object) -> void* {
            return &(static_cast<T*>(object)->*Member);
        };
    }

    template <auto Getter, auto Setter> void Property(const char* name) {
        using Value = std::remove_cvref_t<decltype((std::declval<T&>().*Getter)())>;
        MemberInfo& member = Add(name, MemberKind::Property, &TypeOf<Value>());
        member.Read = [](void* object) { return std::any((static_cast<T*>(object)->*Getter)()); };
        member.Write = [](void* object, const std::any& value) {
            (static_cast<T*>(object)->*Setter)(std::any_cast<const Value&>(value));
        };
    }

    template <auto Function> void Method(const char* name) {
        if constexpr (std::is_invocable_v<decltype(Function), T&>) {
            Add(name, MemberKind::Method, nullptr).Write = [](void* object, const std::any&) {
                (void)(static_cast<T*>(object)->*Function)();
            };
        } else {
            using Parameter = std::remove_cvref_t<decltype(ParameterOf(Function))>;
            using Passed = std::conditional_t<std::is_pointer_v<Parameter>, Ref<Tracked>, Parameter>;
            Add(name, MemberKind::Method, &TypeOf<Passed>()).Write = [](void* object, const std::any& argument) {
                const Passed& passed = std::any_cast<const Passed&>(argument);
                if constexpr (std::is_pointer_v<Parameter>)
                    (static_cast<T*>(object)->*Function)(passed.template As<std::remove_pointer_t<Parameter>>());
                else (static_cast<T*>(object)->*Function)(passed);
            };
        }
    }

    /// `row` is set before the members are described, since they may lead back to this type.
    static const TypeInfo& Build(const TypeInfo*& row) {
        constexpr bool tracked = std::is_base_of_v<Tracked, T>;
        TypeInfo& info = TypeTable::NewRow(typeid(T), tracked ? TypeKind::Class : TypeKind::Record);
        row = &info;
        if constexpr (!std::is_void_v<typename T::Base>) {
            info.Base = &T::Base::StaticType();
            info.ExecutionOrder = info.Base->ExecutionOrder;
            info.ToBase = [](void* object) -> void* { return static_cast<typename T::Base*>(static_cast<T*>(object)); };
        }
        if constexpr (!tracked) TypeTable::AddValueOperations<T>(info);
        else if constexpr (std::is_default_constructible_v<T>) info.Create = []() -> Tracked* { return new T(); };
        if constexpr (requires { T::template HooksOf<T>(); }) info.Hooks = T::template HooksOf<T>();
        TypeBuilder builder(info);
        T::DescribeType(builder);
        return info;
    }

private:
    using TypeBuilderBase::TypeBuilderBase;
    template <class Result, class Class, class Parameter> static Parameter ParameterOf(Result (Class::*)(Parameter));
};
