#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

/// A list of listeners, each with a tracked owner. It is raised over a snapshot, in subscription order, and a
/// listener whose owner has died is dropped, so nobody needs to unsubscribe just to be safe.
///
///     car.CollisionAction.Subscribe(this, &Sparks::OnHit);
///     button.OnClick.Subscribe(this, [this] { Close(); });
///
/// A listener takes the event's arguments, or none. A copy of an event has no listeners.
template <class... Args> class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event(Event&&) noexcept = default;
    Event& operator=(const Event&) { return *this; }
    Event& operator=(Event&&) noexcept = default;

    /// `handler` is a method of the owner, or any callable.
    template <class Owner, class Handler> void Subscribe(Owner* owner, Handler handler) {
        Listener listener{Tracking::Of(owner)->Identity(), {}, {}};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            listener.Method = KeyOf(handler);
            listener.Call = [owner, handler]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Handler, Owner*, Args&...>) (owner->*handler)(args...);
                else (owner->*handler)();
            };
        } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
            listener.Call = std::move(handler);
        } else {
            listener.Call = [handler = std::move(handler)](Args...) mutable { handler(); };
        }
        List& listeners = Writable();
        if (listeners.size() == listeners.capacity()) std::erase_if(listeners, IsDead);
        listeners.push_back(std::move(listener));
    }

    /// Removes the latest subscription of that method, if there is one.
    template <class Owner, class Method> void Unsubscribe(Owner* owner, Method method) {
        if (!_listeners) return;
        const TrackedId id = Tracking::Of(owner)->Identity();
        List& listeners = Writable();
        for (size_t i = listeners.size(); i-- > 0;) {
            if (listeners[i].Owner != id || listeners[i].Method != KeyOf(method)) continue;
            listeners.erase(listeners.begin() + i);
            return;
        }
    }

    /// Removes every subscription of the owner, lambdas too.
    template <class Owner> void Unsubscribe(Owner* owner) {
        const TrackedId id = Tracking::Of(owner)->Identity();
        if (_listeners) std::erase_if(Writable(), [id](const Listener& listener) { return listener.Owner == id; });
    }

    void Clear() { _listeners.reset(); }

    bool HasListeners() const {
        if (!_listeners) return false;
        for (const Listener& listener : *_listeners)
            if (!IsDead(listener)) return true;
        return false;
    }

    void Raise(Args... args) const {
        if (!_listeners) return;
        const std::shared_ptr<const List> snapshot = _listeners;
        for (const Listener& listener : *snapshot)
            if (!IsDead(listener)) listener.Call(args...);
    }

private:
    using MethodKey = std::array<uintptr_t, 2>;
    struct Listener {
        TrackedId Owner;
        MethodKey Method;
        std::function<void(Args...)> Call;
    };
    using List = std::vector<Listener>;

    static bool IsDead(const Listener& listener) { return !listener.Owner.IsAlive(); }

    template <class Method> static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    // The list is copied only when it changes in mid-raise, so raising never allocates.
    List& Writable() {
        if (!_listeners) _listeners = std::make_shared<List>();
        else if (_listeners.use_count() > 1) _listeners = std::make_shared<List>(*_listeners);
        return *_listeners;
    }

    std::shared_ptr<List> _listeners;
};
