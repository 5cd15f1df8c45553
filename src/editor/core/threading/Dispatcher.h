#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Quorvex::Vircom {

/// Runs actions from any thread on the main one, in its next frame and in the order in which they were posted.
class Dispatcher : public Component {
    DECLARE_TYPE(Dispatcher, Component)

public:
    /// The one that was created last; it destroys its predecessor.
    static Dispatcher* Current();
    /// Without a dispatcher, the action runs at once.
    static void BeginInvoke(std::function<void()> action);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    std::vector<std::function<void()>> m_pending;
};

} // namespace Quorvex::Vircom
