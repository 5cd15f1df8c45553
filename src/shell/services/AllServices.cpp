#include "shell/services/AllServices.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>

#include <fmt/core.h>

namespace Code::Services {
namespace {

std::string DottedName(std::type_index type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

} // namespace

IService& AllServices::Single(std::type_index type) const {
    for (const Registry* registry : {&_persistentServices, &_temporaryServices})
        if (const auto found = registry->find(type); found != registry->end()) return *found->second.Service;
    throw std::runtime_error(fmt::format("Persistent service {} not found.", DottedName(type)));
}

} // namespace Code::Services
