#pragma once

#include "engine/scene/Component.h"

namespace Quorvex::Vircom {
class IVire;
}

namespace Quorvex::Gripworks {

class BaseHandle;

/// Starts and ends a handle's drags from the editor's pointer.
class BaseHandleInput : public Component {
    DECLARE_TYPE(BaseHandleInput, Component)

public:
    virtual BaseHandle* Handle() const { return m_handle; }
    virtual void SetHandle(BaseHandle* handle);

    void OnEnable() override;
    void OnFrame() override;

protected:
    virtual bool BeginDragAction() const;
    /// A second finger ends a drag too.
    virtual bool EndDragAction() const;
    virtual bool UnitSnappingAction() const;

    bool CanDriveHandle() const;
    /// The handle's editor, while it can be driven.
    Vircom::IVire& Editor() const;

private:
    Ref<BaseHandle> m_handle;
};

} // namespace Quorvex::Gripworks
