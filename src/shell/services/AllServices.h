#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Subsystem.h"
#include "shell/services/IService.h"

namespace Code::Services {

/// The game's services, by the type that was named at registration. Persistent ones last as long as the run, and
/// temporary ones as long as a map. It owns plain services; components stay their scene's.
class AllServices : public Subsystem {
public:
    static AllServices& Container() { return Get<AllServices>(); }

    template <class T> void RegisterSingle(std::shared_ptr<std::type_identity_t<T>> service) {
        _persistentServices[typeid(T)] = {service.get(), service};
    }
    template <class T> void RegisterSingle(std::type_identity_t<T>& component) {
        _persistentServices[typeid(T)] = {&component, nullptr};
    }
    template <class T> void RegisterTemporary(std::shared_ptr<std::type_identity_t<T>> service) {
        _temporaryServices[typeid(T)] = {service.get(), service};
    }

    /// The persistent entry, or else the temporary one; throws when there is neither.
    template <class T> T& Single() const { return dynamic_cast<T&>(Single(typeid(T))); }
    void ClearTemporaryServices() { _temporaryServices.clear(); }

private:
    struct Entry {
        Ref<IService> Service;
        std::shared_ptr<IService> Owned;
    };
    using Registry = std::unordered_map<std::type_index, Entry>;

    IService& Single(const std::type_info& type) const;

    Registry _persistentServices;
    Registry _temporaryServices;
};

} // namespace Code::Services
