#include "editor/core/reflection/PersistentCall.h"

#include <stdexcept>

#include "editor/core/reflection/Reflection.h"

namespace Quorvex::Vircom {

void PersistentCall::SetMethodName(std::string name) {
    if (name == m_methodName) return;
    m_methodName = std::move(name);
    Mode = CallMode::EventDefined;
}

void PersistentCall::SetTarget(Entity* target) {
    if (m_target == target) return;
    m_target = target;
    SetMethodName("");
}

void PersistentCall::ReadFrom(const StoredCall& call) {
    ArgumentsCache = call.Arguments;
    ArgumentsCache.ObjectTypeName = Reflection::CleanAssemblyName(call.Arguments.ObjectTypeName);
    m_target = call.Target;
    CallState = call.State;
    m_methodName = call.MethodName;
    Mode = call.Mode;
}

void PersistentCall::WriteTo(StoredCall& call) const {
    call = {m_target, m_methodName, Mode, CallState, ArgumentsCache};
}

std::vector<PersistentCall> EngineEventBaseExtensions::GetPersistentCalls(const StoredCallList& event) {
    std::vector<PersistentCall> calls;
    for (const StoredCall& stored : event.StoredCalls) calls.emplace_back().ReadFrom(stored);
    return calls;
}

void EngineEventBaseExtensions::SetPersistentCalls(StoredCallList& event, const std::vector<PersistentCall>& calls) {
    event.StoredCalls.clear();
    for (const PersistentCall& call : calls) AddPersistentCall(event, call);
}

void EngineEventBaseExtensions::AddPersistentCall(StoredCallList& event, const PersistentCall& call) {
    call.WriteTo(event.StoredCalls.emplace_back());
}

void EngineEventBaseExtensions::RemovePersistentCall(StoredCallList& event, int index) {
    if (index < 0 || index >= int(event.StoredCalls.size())) throw std::out_of_range("index");
    event.StoredCalls.erase(event.StoredCalls.begin() + index);
}

} // namespace Quorvex::Vircom
