/*
 * Stores services and factories in three tables: regular, fallback and named. The public templates
 * turn the type into a key and the argument into an Item, then hand both to untyped helpers.
 * Resolve goes the other way, finding an Item and letting Produce turn it back into a typed
 * pointer.
 */
#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace Quorvex::Vircom {

/// Services by the exact type that the call names. It owns none of them: a service is tracked, and the entry of one
/// that has died counts as absent. A factory is a function `T* ()`, called on every resolution.
class IOCContainer {
public:
    // A plain function pointer, so a factory cannot carry captured state.
    template <class T> using Factory = T* (*)();

    // The key is the type named in the call: after `Register<Base>(derived)`, `Resolve<Base>`
    // finds the service but `Resolve<Derived>` does not.
    template <class T> void Register(T* instance) { Add(m_registered, typeid(T), ItemOf(instance), false); }
    template <class T> void Register(Factory<T> func) { Add(m_registered, typeid(T), ItemOf(func), false); }
    // Named entries have a table of their own, so they never answer a lookup without a name.
    template <class T> void Register(const std::string& name, T* instance) {
        AddNamed(typeid(T), name, ItemOf(instance));
    }
    template <class T> void Register(const std::string& name, Factory<T> func) {
        AddNamed(typeid(T), name, ItemOf(func));
    }
    /// What `Resolve` gives while there is no regular registration.
    template <class T> void RegisterFallback(T* instance) { Add(m_fallbacks, typeid(T), ItemOf(instance), true); }
    // The last argument changes only the wording of the warning about a duplicate.
    template <class T> void RegisterFallback(Factory<T> func) { Add(m_fallbacks, typeid(T), ItemOf(func), true); }

    /// Null when there is none.
    template <class T> T* Resolve() const {
        // A regular service that has died is not found here, so the fallback takes over again
        // without any call to Unregister.
        const Item* item = Find(m_registered, typeid(T));
        return Produce<T>(item ? item : Find(m_fallbacks, typeid(T)));
    }
    // Names have no fallback: an unknown one gives null even if the type has a fallback.
    template <class T> T* Resolve(const std::string& name) const { return Produce<T>(FindNamed(typeid(T), name)); }

    // Looks at regular entries alone, so Resolve may still succeed through a fallback when this is
    // false.
    template <class T> bool IsRegistered() const { return Find(m_registered, typeid(T)); }
    template <class T> bool IsRegistered(const std::string& name) const { return FindNamed(typeid(T), name); }
    template <class T> bool IsFallbackRegistered() const { return Find(m_fallbacks, typeid(T)); }

    // Removes whatever is registered, no matter who added it; the fallback and the named entries
    // stay.
    template <class T> void Unregister() { m_registered.erase(typeid(T)); }
    template <class T> void UnregisterFallback() { m_fallbacks.erase(typeid(T)); }
    // These remove an entry only if it holds the argument, so an old service never removes its successor.
    template <class T> void Unregister(T* instance) { Remove(m_registered, typeid(T), ItemOf(instance)); }
    template <class T> void Unregister(Factory<T> func) { Remove(m_registered, typeid(T), ItemOf(func)); }
    template <class T> void Unregister(const std::string& name, T* instance) {
        RemoveNamed(typeid(T), name, ItemOf(instance));
    }
    template <class T> void Unregister(const std::string& name, Factory<T> func) {
        RemoveNamed(typeid(T), name, ItemOf(func));
    }
    template <class T> void UnregisterFallback(T* instance) { Remove(m_fallbacks, typeid(T), ItemOf(instance)); }
    template <class T> void UnregisterFallback(Factory<T> func) { Remove(m_fallbacks, typeid(T), ItemOf(func)); }

    void Clear();

private:
    using AnyFunction = void (*)();
    // Either an instance or a factory, as IsFactory tells; the fields of the other kind keep their
    // defaults.
    struct Item {
        void* Instance = nullptr;
        TrackedId InstanceId;
        // Has its own field because a function pointer does not portably fit in a `void*`.
        AnyFunction Function = nullptr;
        bool IsFactory = false;

        // Asks the id and not the pointer, which may dangle once the service has died.
        bool IsUsable() const { return IsFactory ? Function != nullptr : InstanceId.IsAlive(); }
        bool operator==(const Item&) const = default;
    };
    using Table = std::unordered_map<std::type_index, Item>;

    template <class T> static Item ItemOf(T* instance) { return {instance, Ref<T>(instance).Identity()}; }
    template <class T> static Item ItemOf(Factory<T> func) {
        // Casting a function pointer to another type and back restores it, but it must not be
        // called in between; Produce casts it back first.
        return {nullptr, {}, reinterpret_cast<AnyFunction>(func), true};
    }
    // T must be the type that the item was stored under, or the casts are invalid. Using
    // `typeid(T)` as the key for both storing and finding ensures this.
    template <class T> static T* Produce(const Item* item) {
        if (!item) return nullptr;
        // The result of a factory is not kept, so two calls may give two different objects.
        return item->IsFactory ? reinterpret_cast<Factory<T>>(item->Function)() : static_cast<T*>(item->Instance);
    }

    static void Add(Table& table, const std::type_info& type, const Item& item, bool isFallback);
    static const Item* Find(const Table& table, const std::type_info& type);
    static void Remove(Table& table, const std::type_info& type, const Item& item);
    void AddNamed(const std::type_info& type, const std::string& name, const Item& item);
    const Item* FindNamed(const std::type_info& type, const std::string& name) const;
    void RemoveNamed(const std::type_info& type, const std::string& name, const Item& item);

    // By type first, then by name, so the same name can serve several types.
    std::unordered_map<std::type_index, std::map<std::string, Item>> m_named;
    Table m_registered;
    Table m_fallbacks;
};

} // namespace Quorvex::Vircom
