#pragma once

#include "editor/handles/RuntimeHandleAxis.h"
#include "engine/scene/Component.h"

namespace Quorvex::Vircom {
class IVire;
class RuntimeWindow;
} // namespace Quorvex::Vircom

namespace Quorvex::Gripworks {

class BaseHandle;

/// Sits on a window, and decides every frame which part of which of its handles lies under the pointer.
class RuntimeHandlesHitTester : public Component {
    DECLARE_TYPE(RuntimeHandlesHitTester, Component)

public:
    /// Gives the window's one hit tester, which is added when there is none.
    static void InitializeIfRequired(Vircom::RuntimeWindow& window, Ref<RuntimeHandlesHitTester>& hitTester);

    virtual void Add(BaseHandle& handle);
    virtual void Remove(BaseHandle& handle);
    /// `None` for every handle but the nearest of the last pass.
    virtual RuntimeHandleAxis GetSelectedAxis(const BaseHandle& handle) const;
    virtual void HitTestAll();

    void OnCreate() override;
    void OnFrame() override;

protected:
    virtual void OnActiveWindowChanged();

private:
    std::vector<Ref<BaseHandle>> m_handles;
    Ref<BaseHandle> m_selectedHandle;
    RuntimeHandleAxis m_selectedAxis = RuntimeHandleAxis::None;
    Ref<Vircom::RuntimeWindow> m_window;
    Ref<Vircom::IVire> m_editor;
};

} // namespace Quorvex::Gripworks
