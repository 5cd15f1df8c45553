#pragma once

#include "engine/core/Event.h"
#include "shell/services/IService.h"
#include "shell/windows/WindowBase.h"

namespace Code::UI::Services::Windows {

/// Shows at most one window at a time.
class IWindowsService : public Code::Services::IService {
public:
    using WindowBase = UI::Windows::WindowBase;

    virtual WindowBase* OpenedWindow() const = 0;
    virtual void Open(WindowId id) = 0;
    /// Hides whichever window is open; the id only goes into the event.
    virtual void CloseWindow(WindowId id) = 0;
    virtual void AddWindow(WindowBase& window) = 0;
    /// Raises no event.
    virtual void CloseCurrentWindow() = 0;
};

class WindowsService : public Tracked, public IWindowsService {
public:
    static inline Event<> OnWindowOpened;
    static inline Event<WindowId> OnWindowClosed;

    WindowBase* OpenedWindow() const override { return _openedWindow; }
    void Open(WindowId id) override;
    void CloseWindow(WindowId id) override;
    void AddWindow(WindowBase& window) override;
    void CloseCurrentWindow() override;

private:
    std::vector<Ref<WindowBase>> _windows;
    Ref<WindowBase> _openedWindow;
};

} // namespace Code::UI::Services::Windows
