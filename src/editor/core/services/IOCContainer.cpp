/*
 * Does the untyped work behind the container's templates, which reduce a service to its type and
 * an Item. Entries are checked on the way in and again at each lookup, because a service can die
 * while registered. A dead entry stays in its table until it is replaced, removed or cleared, but
 * lookups skip it.
 */
#include "editor/core/services/IOCContainer.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

namespace Quorvex::Vircom {

void IOCContainer::Clear() {
    m_registered.clear();
    m_fallbacks.clear();
    m_named.clear();
}

void IOCContainer::Add(Table& table, const std::type_info& type, const Item& item, bool isFallback) {
    // Throws before the table is touched, so a rejected item leaves the earlier entry in place.
    if (!item.IsUsable()) throw std::invalid_argument(item.IsFactory ? "func" : "instance");
    // Only a usable predecessor causes the warning; a dead one is replaced silently. Either way
    // the new item wins.
    if (Find(table, type))
        Log::Warning("{}type {} already registered.", isFallback && item.IsFactory ? "fallback for " : "",
                     FullTypeName(type));
    table[type] = item;
}

const IOCContainer::Item* IOCContainer::Find(const Table& table, const std::type_info& type) {
    const auto found = table.find(type);
    return found != table.end() && found->second.IsUsable() ? &found->second : nullptr;
}

void IOCContainer::Remove(Table& table, const std::type_info& type, const Item& item) {
    const auto found = table.find(type);
    // Looks at the stored entry directly instead of through Find, so usability plays no part in
    // the match.
    if (found != table.end() && found->second == item) table.erase(found);
}

void IOCContainer::AddNamed(const std::type_info& type, const std::string& name, const Item& item) {
    if (!item.IsUsable()) throw std::invalid_argument("func");
    if (FindNamed(type, name)) Log::Warning("item with name {} already registered", name);
    m_named[type][name] = item;
}

const IOCContainer::Item* IOCContainer::FindNamed(const std::type_info& type, const std::string& name) const {
    const auto names = m_named.find(type);
    if (names == m_named.end()) return nullptr;
    const auto found = names->second.find(name);
    return found != names->second.end() && found->second.IsUsable() ? &found->second : nullptr;
}

void IOCContainer::RemoveNamed(const std::type_info& type, const std::string& name, const Item& item) {
    const auto names = m_named.find(type);
    if (names == m_named.end()) return;
    const auto found = names->second.find(name);
    if (found != names->second.end() && found->second == item) names->second.erase(found);
    // Drops the inner map along with its last name, so a type without named entries takes up no
    // space.
    if (names->second.empty()) m_named.erase(names);
}

} // namespace Quorvex::Vircom
