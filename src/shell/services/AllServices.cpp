/*
 * Looks a service up by the exact type it was registered under, so a base or derived type is not
 * found. A persistent entry hides a temporary one of the same type.
 */
#include "shell/services/AllServices.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/TypeInfo.h"

namespace Code::Services {

IService& AllServices::Single(const std::type_info& type) const {
    for (const Registry* registry : {&_persistentServices, &_temporaryServices})
        if (const auto found = registry->find(type); found != registry->end()) return *found->second.Service;
    throw std::runtime_error(fmt::format("Persistent service {} not found.", FullTypeName(type)));
}

} // namespace Code::Services
