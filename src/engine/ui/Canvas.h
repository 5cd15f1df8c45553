#pragma once

#include "engine/ui/RectTransform.h"

enum class CanvasMode { ScreenOverlay, ScreenCamera, World };

/// The root of a screen: it draws the graphics below it, parents first. Its object has a `RectTransform`, which a
/// screen canvas keeps over the screen. A canvas below another takes all its settings from the outermost one.
class Canvas : public Component {
    DECLARE_TYPE(Canvas, Component)

public:
    CanvasMode Mode = CanvasMode::ScreenOverlay;
    Ref<Camera> WorldCamera;     ///< Without one, a camera canvas is an overlay, and a world canvas takes the main one.
    float PlaneDistance = 100.f; ///< Metres in front of the camera.
    int SortingOrder = 0;        ///< Higher ones lie in front.

    /// Fits every canvas to its screen and brings all layout up to date, which otherwise happens before drawing.
    static void ForceUpdateCanvases();

    const Canvas& RootCanvas() const;
    bool IsRootCanvas() const { return &RootCanvas() == this; }
    /// The mode that is in effect.
    CanvasMode RenderMode() const;
    /// The camera that maps screen points onto it; null for an overlay.
    Camera* EventCamera() const;
    /// Pixels per unit.
    float ScaleFactor() const;
    void FitToScreen();

    void OnEnable() override;
    void OnDisable() override;
};

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// Sets the scale of the canvas beside it.
class CanvasScaler : public Component {
    DECLARE_TYPE(CanvasScaler, Component)

public:
    CanvasScaleMode Mode = CanvasScaleMode::ConstantPixelSize;
    float ScaleFactor = 1.f; ///< For a constant pixel size.
    /// Otherwise the canvas is at least this large on both axes, and exactly so on one.
    Vec2 ReferenceResolution{1280.f, 720.f};

    float ScaleFor(Vec2 screenSize) const;
};
