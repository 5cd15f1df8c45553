#include "editor/core/reflection/KnownAssemblies.h"

#include "engine/core/OrderedSet.h"

namespace Quorvex::Vircom::KnownAssemblies {

namespace {

OrderedSet<std::string>& AssemblyNames() {
    static OrderedSet<std::string> names;
    if (names.empty()) names.Add(Game);
    return names;
}

} // namespace

const std::vector<std::string>& Names() { return AssemblyNames().Items(); }

void Add(const std::string& name) { AssemblyNames().Add(name); }

} // namespace Quorvex::Vircom::KnownAssemblies
