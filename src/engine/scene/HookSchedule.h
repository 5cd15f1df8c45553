#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

/// Who gets the start, physics-step, frame and late-frame hooks, and in what order.
class HookSchedule {
public:
    /// An enabled component is started, and joins the lists, ahead of the next pass.
    void Enter(Component& component);
    void Leave(Component& component);
    /// The hierarchy changed, and with it the order of ties.
    void Reorder() { _reordered = true; }
    /// Drops the components that have left. It must run before any of them is freed.
    void Tidy();

    /// Runs the start hooks that are due. Every pass begins with this.
    void Admit();
    void Run(Component::FrameHook hook);

    /// By execution order, then hierarchy order.
    static bool RunsBefore(const Component* a, const Component* b);

private:
    void List(const std::vector<Component*>& admitted);

    std::array<std::vector<Component*>, 3> _lists;
    std::vector<Ref<Component>> _entering;
    bool _anyLeft = false;
    bool _reordered = false;
};
