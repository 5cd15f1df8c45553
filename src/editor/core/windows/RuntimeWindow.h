#pragma once

#include "editor/core/services/IOCContainer.h"
#include "editor/core/windows/DragDropTarget.h"
#include "editor/core/windows/Pointer.h"

class Camera;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;

namespace Quorvex::Vircom {

/// A rectangle of the screen that the editor works in. It registers with the editor and holds its own services.
class RuntimeWindow : public DragDropTarget {
    DECLARE_TYPE(RuntimeWindow, DragDropTarget)

public:
    Event<RuntimeWindow*> Activated, Deactivated;

    bool CanActivate = true;
    bool ActivateOnAnyKey = false;
    std::string Args;
    RuntimeWindowType m_windowType = RuntimeWindowType::Scene;
    Ref<Vircom::Pointer> m_pointer;
    Ref<Image> m_background;       ///< Catches the pointer.
    Ref<RectTransform> m_viewRoot; ///< What the camera's viewport follows; without one, the window's own rectangle.

    virtual ::Camera* Camera() const { return nullptr; }
    /// Throws, unless the window is of a kind that has a camera.
    virtual void SetCamera(::Camera* camera);
    virtual Vircom::Pointer& Pointer() const { return *m_pointer; }
    Vircom::IOCContainer& IOCContainer() { return m_container; }
    virtual RuntimeWindowType WindowType() const { return m_windowType; }
    virtual void SetWindowType(RuntimeWindowType type);
    /// Among the windows of its type.
    virtual int Index() const { return m_index; }
    virtual int Depth() const { return m_depth; }
    virtual void SetDepth(int depth) { m_depth = depth; }
    ::CanvasGroup* CanvasGroup() const { return m_canvasGroup; }
    ::Canvas* Canvas() const { return m_canvas; }
    Image* Background() const { return m_background; }
    RectTransform* ViewRoot() const;

    void SetIsPointerOver(bool over) override;
    void EnableRaycasts();
    /// Ignored while the window is the active one.
    void DisableRaycasts();
    virtual void HandleResize() {}

    void OnParentChanged() override { EnableRaycasts(); }

protected:
    void AwakeOverride() override;
    void OnDestroyOverride() override;
    virtual void UpdateOverride() {}
    virtual void OnActiveWindowChanged(RuntimeWindow* deactivatedWindow);
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

private:
    void EnsureBackground();

    Vircom::IOCContainer m_container;
    bool m_isActivated = false;
    int m_index = 0;
    int m_depth = 0;
    Ref<::CanvasGroup> m_canvasGroup;
    Ref<::Canvas> m_canvas;
};

} // namespace Quorvex::Vircom
