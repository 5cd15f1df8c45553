/*
 * Turns stored method names into calls when an event is raised. Storing a call checks the name
 * against the target's type at once, and invoking looks it up again, so a call whose target has
 * gone does nothing.
 */
#include "engine/scene/AuthoredEvent.h"

#include <stdexcept>

#include "engine/core/TypeOf.h"

namespace {

const MemberInfo* FindMethod(const Entity* target, std::string_view name) {
    const MemberInfo* member = target ? target->DynamicType().FindMember(name) : nullptr;
    return member && member->Kind == MemberKind::Method ? member : nullptr;
}

std::any ArgumentOf(const StoredCall& call, const std::any& eventArgument) {
    switch (call.Mode) {
    case CallMode::EventDefined: return eventArgument;
    case CallMode::Object: return Ref<Tracked>(call.Arguments.Object);
    case CallMode::Int: return call.Arguments.Int;
    case CallMode::Float: return call.Arguments.Float;
    case CallMode::String: return call.Arguments.String;
    case CallMode::Bool: return call.Arguments.Bool;
    default: return {};
    }
}

} // namespace

void StoredCall::Invoke(const std::any& eventArgument) const {
    const MemberInfo* method = FindMethod(Target, MethodName);
    if (method && State != CallState::Off) method->Invoke(Typed(*Target), ArgumentOf(*this, eventArgument));
}

void StoredCallList::InvokeStoredCalls(const std::any& eventArgument) const {
    // Walks a copy, so a called method may bind or remove calls on this same event; what it adds
    // waits for the next raise.
    for (const StoredCall& call : std::vector(StoredCalls)) call.Invoke(eventArgument);
}

StoredArguments& StoredCallList::Store(Entity* target, std::string method, CallMode mode) {
    if (!FindMethod(target, method))
        throw std::invalid_argument((target ? target->DebugName() : "nothing") + " lists no method " + method);
    // The reference points into the vector and holds only until the next call is stored, so each
    // `Bind` writes its argument straight away.
    return StoredCalls.emplace_back(StoredCall{target, std::move(method), mode}).Arguments;
}
