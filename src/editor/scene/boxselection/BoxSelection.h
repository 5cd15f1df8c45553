#pragma once

#include "editor/core/windows/VireComponent.h"
#include "editor/scene/boxselection/IBoxSelection.h"
#include "editor/scene/picking/SelectionPicker.h"

class Image;
class Sprite;

namespace Quorvex::Gripworks {

/// Shows a rectangle while the pointer is dragged over the window, and reports the objects inside it at the release.
class BoxSelection : public Vircom::VireComponent, public IBoxSelection {
    DECLARE_TYPE(BoxSelection, Vircom::VireComponent)

public:
    std::shared_ptr<Sprite> Graphics; ///< Left empty, the standard band.
    Ref<::Canvas> m_canvas;           ///< Left empty, it makes its own.
    Vec2 ScreenSpaceMargin{2.f, 2.f}; ///< Pixels that the band keeps from the window's edges.
    bool UseCameraSpace = false;
    BoxSelectionMethod Method = BoxSelectionMethod::Vertex;

    bool IsDragging() const override { return m_isDragging; }
    bool IsThresholdPassed() const override;
    Bounds SelectionBounds() const override { return m_selectionBounds; }
    ::Canvas* Canvas() const override { return m_canvas; }
    BoxSelectionMethod MethodOverride() const override {
        return m_methodOverride == BoxSelectionMethod::Default ? Method : m_methodOverride;
    }
    void SetMethodOverride(BoxSelectionMethod method) override { m_methodOverride = method; }

    void BeginSelect();
    void EndSelect();
    /// The objects inside the screen bounds, by the method in force.
    std::vector<Ref<SceneObject>> FindObjects(const Bounds& bounds);

    /// These go to the picker, with `Filtering` as its filter.
    Renderers Pick(const SelectionPicker::Candidates& renderers = {}, bool filterObjects = true) {
        return m_selectionRenderer->Pick(renderers, filterObjects);
    }
    Renderers Pick(const SelectionPicker::Candidates& renderers, const Bounds& bounds, bool filterObjects = true) {
        return m_selectionRenderer->Pick(renderers, bounds, filterObjects);
    }
    std::shared_ptr<Texture2D> BeginPick(const SelectionPicker::Candidates& renderers = {}) {
        return m_selectionRenderer->BeginPick(renderers);
    }
    Renderers EndPick(const Texture2D& pixels, const SelectionPicker::Candidates& renderers = {}) {
        return m_selectionRenderer->EndPick(pixels, renderers);
    }

    void OnStart() override;
    void OnFrame() override;

protected:
    void AwakeOverride() override;
    void OnDestroyOverride() override;
    void OnWindowActivated() override { ShowCanvas(true); }
    void OnWindowDeactivated() override;

private:
    void SetUpCanvas();
    void CreateBand();
    void ShowCanvas(bool shown);
    Rect WindowOnScreen() const;
    /// The window camera's, where the scene is shown.
    Rect ViewOnScreen() const;
    Vec2 ClampedPointer() const;
    std::optional<Vec2> GetPoint() const;
    std::optional<Vec2> ToCanvas(Vec2 screenPoint) const;
    void StretchBand(Vec2 drag);
    void KeepStartOnThePressedPlace();
    void HitTest();

    Ref<Image> m_image;
    bool m_isDragging = false;
    Vec2 m_startMousePosition;           ///< As the window's pointer saw it, in the view as it is now.
    Vec2 m_startOnScreen;                ///< Where the band starts, in the window as it is now.
    Vec2 m_startPt;                      ///< The same, on the canvas.
    Vec2 m_startInView, m_startInWindow; ///< The two above as they were pressed, held from the middle.
    Ref<RectTransform> m_windowRectTransform;
    BoxSelectionMethod m_methodOverride = BoxSelectionMethod::Default;
    Bounds m_selectionBounds;
    std::unique_ptr<SelectionPicker> m_selectionRenderer;
};

} // namespace Quorvex::Gripworks
