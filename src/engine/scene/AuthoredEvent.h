#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Entity.h"

enum class CallState { Off, EditorAndRuntime, RuntimeOnly };
/// What a stored call passes: the event's own argument, nothing, or one of its stored arguments.
enum class CallMode { EventDefined, Void, Object, Int, Float, String, Bool };

struct StoredArguments {
    bool Bool = false;
    float Float = 0.f;
    int Int = 0;
    std::string String;
    Ref<Entity> Object;
    std::string ObjectTypeName;
};

/// A call of a method that `METHODS` lists. It is data, so a clone's call goes to the clone's target.
struct StoredCall {
    Ref<Entity> Target;
    std::string MethodName;
    CallMode Mode = CallMode::EventDefined;
    CallState State = CallState::RuntimeOnly;
    StoredArguments Arguments;

    /// Does nothing when it is off, or its target or method is gone.
    void Invoke(const std::any& eventArgument) const;
};

/// The stored calls of an `AuthoredEvent`.
class StoredCallList {
public:
    std::vector<StoredCall> StoredCalls;

    /// Stores a call that is given the event's argument, if the method takes one. An unlisted method throws.
    void Bind(Entity* target, std::string method) { Store(target, std::move(method), CallMode::EventDefined); }
    /// These store a call with a fixed argument.
    void Bind(Entity* target, std::string method, bool argument) {
        Store(target, std::move(method), CallMode::Bool).Bool = argument;
    }
    void Bind(Entity* target, std::string method, int argument) {
        Store(target, std::move(method), CallMode::Int).Int = argument;
    }
    void Bind(Entity* target, std::string method, float argument) {
        Store(target, std::move(method), CallMode::Float).Float = argument;
    }
    void Bind(Entity* target, std::string method, const char* argument) {
        Store(target, std::move(method), CallMode::String).String = argument;
    }
    void Bind(Entity* target, std::string method, Entity* argument) {
        Store(target, std::move(method), CallMode::Object).Object = argument;
    }

protected:
    void InvokeStoredCalls(const std::any& eventArgument) const;

private:
    StoredArguments& Store(Entity* target, std::string method, CallMode mode);
};

/// An event of at most one argument that a builder can bind calls to, such as a button's click. As an authored field
/// it is cloned with its stored calls and without its listeners. The stored calls run first.
template <class... Args> class AuthoredEvent : public Event<Args...>, public StoredCallList {
    static_assert(sizeof...(Args) <= 1);

public:
    void Raise(Args... args) const {
        if (!StoredCalls.empty()) InvokeStoredCalls(Boxed(args...));
        Event<Args...>::Raise(args...);
    }

private:
    static std::any Boxed() { return {}; }
    template <class T> static std::any Boxed(T& argument) {
        if constexpr (std::is_convertible_v<T, Tracked*>) return Ref<Tracked>(static_cast<Tracked*>(argument));
        else if constexpr (std::is_convertible_v<T*, Tracked*>) return Ref<Tracked>(&argument);
        else return argument;
    }
};
