#pragma once

#include "engine/scene/AuthoredEvent.h"

namespace Quorvex::Vircom {

using ArgumentsCache = StoredArguments;

/// One of an event's stored calls, as an inspector edits it: a new target forgets the method, a new method the mode.
class PersistentCall {
public:
    Vircom::ArgumentsCache ArgumentsCache;
    ::CallState CallState = ::CallState::RuntimeOnly;
    CallMode Mode = CallMode::EventDefined;

    static PersistentCall CreateNew() { return {}; }

    const std::string& MethodName() const { return m_methodName; }
    void SetMethodName(std::string name);
    Entity* Target() const { return m_target; }
    void SetTarget(Entity* target);

    void ReadFrom(const StoredCall& call);
    void WriteTo(StoredCall& call) const;

private:
    std::string m_methodName;
    Ref<Entity> m_target;
};

namespace EngineEventBaseExtensions {

std::vector<PersistentCall> GetPersistentCalls(const StoredCallList& event);
void SetPersistentCalls(StoredCallList& event, const std::vector<PersistentCall>& calls);
void AddPersistentCall(StoredCallList& event, const PersistentCall& call);
/// Throws for an index out of range.
void RemovePersistentCall(StoredCallList& event, int index);

} // namespace EngineEventBaseExtensions

} // namespace Quorvex::Vircom
