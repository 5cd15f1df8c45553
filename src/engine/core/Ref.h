#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

class Tracked;

/// Names one tracked object for ever: a slot and the generation of that slot. The zero id names nothing.
struct TrackedId {
    uint32_t Index = 0;
    uint32_t Generation = 0;

    bool IsAlive() const;
    uint64_t Bits() const { return uint64_t(Index) << 32 | Generation; }
    bool operator==(const TrackedId&) const = default;
};

/// The base of whatever a `Ref` can point at and whatever listens to an `Event`. Scene objects and components are
/// tracked; a plain service derives from it to be dropped from events when it goes. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    TrackedId Identity() const { return _identity; }
    /// False once destroyed. The memory of scene objects and components stays until the frame is over.
    bool IsAlive() const { return _identity.IsAlive(); }
    /// How error lines name this object.
    virtual std::string DebugName() const;

protected:
    /// Kills every reference now, ahead of the destructor.
    void Retire();

private:
    TrackedId _identity;
};

namespace Tracking {

struct Slot {
    uint32_t Generation;
    uint32_t NextFree;
    Tracked* Target;
    Tracked* Twin; ///< The target's copy, while it is being cloned.
};

extern constinit Slot* slots;
/// While set, a copied `Ref` is redirected to its target's twin. This is how cloning remaps references, however deep
/// in records and lists they lie.
extern constinit bool remapping;

void Remap(void*& pointer, TrackedId& id);
[[noreturn]] void ThrowUnusable(TrackedId id);
[[noreturn]] void ThrowUntracked();

/// The tracked object behind a pointer, which may be to one of its interfaces.
template <class T> const Tracked* Of(const T* object) {
    if constexpr (std::is_convertible_v<const T*, const Tracked*>) {
        return object;
    } else {
        const auto* tracked = dynamic_cast<const Tracked*>(object);
        if (object && !tracked) ThrowUntracked();
        return tracked;
    }
}

} // namespace Tracking

inline bool TrackedId::IsAlive() const { return Tracking::slots[Index].Generation == Generation; }

/// The only way to keep a scene object, a component or any other tracked object, also by one of its interfaces.
/// It tests false once its target is destroyed, keeps its identity as a map key, and throws when a dead or empty one
/// is used. It converts to a plain pointer (null when dead) for arguments and locals.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
        : _pointer(const_cast<std::remove_const_t<T>*>(target)),
          _id(target ? Tracking::Of(target)->Identity() : TrackedId{}) {}
    Ref(const Ref& other) { *this = other; }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : _pointer(const_cast<std::remove_const_t<T>*>(static_cast<T*>(other.Get()))), _id(other.Identity()) {}

    Ref& operator=(const Ref& other) {
        _pointer = other._pointer;
        _id = other._id;
        if (Tracking::remapping) [[unlikely]]
            Tracking::Remap(_pointer, _id);
        return *this;
    }

    T* Get() const { return _id.IsAlive() ? static_cast<T*>(_pointer) : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!_id.IsAlive()) [[unlikely]]
            Tracking::ThrowUnusable(_id);
        return static_cast<T*>(_pointer);
    }
    T& operator*() const { return *operator->(); }

    /// The target as another class or interface; null when it is dead or no such thing.
    template <class U> U* As() const {
        return _id.IsAlive() ? dynamic_cast<U*>(Tracking::slots[_id.Index].Target) : nullptr;
    }
    TrackedId Identity() const { return _id; }
    /// Whether it was given a target, which may have died since.
    bool IsSet() const { return _id.Index != 0; }

    /// Two references are equal when they name the same object, dead or alive.
    template <class U> bool operator==(const Ref<U>& other) const { return _id == other.Identity(); }
    /// A null pointer equals a dead or empty reference.
    template <class U> bool operator==(U* other) const {
        return other ? _id == Tracking::Of(other)->Identity() : !_id.IsAlive();
    }
    bool operator==(std::nullptr_t) const { return !_id.IsAlive(); }

private:
    void* _pointer = nullptr;
    TrackedId _id;
};

template <class T> struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& ref) const noexcept { return ref.Identity().Bits(); }
};
