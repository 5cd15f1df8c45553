#pragma once

#include "engine/scene/Component.h"
#include "shell/windows/WindowId.h"

namespace Code::UI::Windows {

/// A window of the map screen. The windows service shows one at a time.
class WindowBase : public Component {
    DECLARE_TYPE(WindowBase, Component)

public:
    using WindowId = Services::Windows::WindowId;

    WindowId _windowId = WindowId::None;

    WindowId Id() const { return _windowId; }
    virtual void Initialize() {}
    virtual void Show() {}
    virtual void Hide() {}
    virtual void Cleanup() {}

    void OnDestroy() override { Cleanup(); }
};

class IWindows {
public:
    virtual ~IWindows() = default;
    virtual const std::vector<Ref<WindowBase>>& Windows() const = 0;
    virtual void AddWindow(WindowBase& window) = 0;
};

} // namespace Code::UI::Windows
