#pragma once

#include "editor/core/services/IOCContainer.h"

class Component;

namespace Quorvex::Vircom {

/// The process-wide container. Always name the service type: `IOC::RegisterFallback<IVireGraphics>(this)`.
namespace IOC {

IOCContainer& DefaultContainer();
/// That of the nearest `IOCGroup` on or above the component, else the default one.
IOCContainer& GetContainerFor(const Component* component);
void ClearAll();

template <class T, class... Args> void Register(Args... args) { DefaultContainer().Register<T>(args...); }
template <class T, class Arg> void RegisterFallback(Arg service) { DefaultContainer().RegisterFallback<T>(service); }
template <class T, class... Args> T* Resolve(Args... name) { return DefaultContainer().Resolve<T>(name...); }
template <class T, class... Args> bool IsRegistered(Args... name) {
    return DefaultContainer().IsRegistered<T>(name...);
}
template <class T> bool IsFallbackRegistered() { return DefaultContainer().IsFallbackRegistered<T>(); }
template <class T, class... Args> void Unregister(Args... args) { DefaultContainer().Unregister<T>(args...); }
template <class T, class... Args> void UnregisterFallback(Args... args) {
    DefaultContainer().UnregisterFallback<T>(args...);
}

} // namespace IOC

} // namespace Quorvex::Vircom
