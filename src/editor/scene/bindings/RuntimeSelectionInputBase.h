#pragma once

#include "engine/scene/Component.h"

namespace Quorvex::Vircom {
class IInput;
class RuntimeTools;
} // namespace Quorvex::Vircom

namespace Quorvex::Gripworks {

class RuntimeSceneComponent;
class RuntimeSelectionComponent;
struct BoxSelectionArgs;

/// The base of a scene window's one input binding: it turns clicks and boxes into calls on the selection component
/// beside it.
class RuntimeSelectionInputBase : public Component {
    DECLARE_TYPE(RuntimeSelectionInputBase, Component)

public:
    void OnStart() override;
    void OnLateFrame() override;

protected:
    virtual void BeginSelectAction();
    /// Whether a press that began over the window has just ended.
    virtual bool SelectAction();
    virtual void SelectGO();
    virtual void OnSelectGO();
    virtual void SelectAll();
    virtual void OnBoxSelection(const BoxSelectionArgs& args);

    /// Whether there is a selection component, with its window and editor.
    bool IsReady() const;
    bool IsPointerOverWindow() const;
    /// Whether the selection takes changes, and no tool but the box selection owns the pointer.
    bool IsFreeToSelect() const;
    /// Throws when the component beside it does not navigate.
    RuntimeSceneComponent& SceneComponent() const;
    Vircom::IInput& EditorInput() const;
    Vircom::RuntimeTools& Tools() const;
    void ZoomTowardsPointer(float amount) const;

    Ref<RuntimeSelectionComponent> m_component;

private:
    bool m_isPointerPressed = false;
};

} // namespace Quorvex::Gripworks
