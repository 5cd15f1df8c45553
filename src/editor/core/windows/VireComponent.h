#pragma once

#include "editor/core/root/IVire.h"

namespace Quorvex::Vircom {

class IVireComponent {
public:
    virtual ~IVireComponent() = default;
    virtual RuntimeWindow* Window() const = 0;
};

/// The base of whatever works for one window. Overrides of `OnCreate`, `OnStart` and `OnDestroy` call the base's.
class VireComponent : public Component, public IVireComponent {
    DECLARE_TYPE(VireComponent, Component)

public:
    Ref<RuntimeWindow> m_window; ///< Without one, the editor's first scene window.

    IVire* Editor() const { return m_editor; }
    RuntimeWindow* Window() const override { return m_window; }
    /// Throws once the component has started.
    virtual void SetWindow(RuntimeWindow* window);
    bool IsWindowActive() const;
    bool IsStarted() const { return m_isStarted; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

protected:
    virtual RuntimeWindow* GetDefaultWindow() const;
    /// Not called when there is no window; nor is `OnDestroyOverride` then.
    virtual void AwakeOverride() {}
    virtual void OnDestroyOverride() {}
    virtual void OnActiveWindowChanging(RuntimeWindow* activatedWindow);
    virtual void OnActiveWindowChanged(RuntimeWindow* deactivatedWindow);
    virtual void OnWindowActivating() {}
    virtual void OnWindowDeactivating() {}
    virtual void OnWindowActivated() {}
    virtual void OnWindowDeactivated() {}
    /// Stops being the active tool, if this is it.
    void ReleasePointer();

private:
    Ref<IVire> m_editor;
    bool m_isAwake = false;
    bool m_isStarted = false;
};

} // namespace Quorvex::Vircom
